// One replay: the program on the headless host until it ends or its script
// runs out. A script may stop on any screen, while that screen holds what it
// loaded; the replay releases everything the platform handed out either way.
#pragma once

#include "shell/platform/host/headless_host.h"

namespace host {

struct ReplayEnd {
  int returnCode = -1;        // the program's own, when it ended
  bool scriptRanOut = false;  // it waited for input the script did not have
};

ReplayEnd RunReplay(HeadlessHost& headless, int (*program)());

}  // namespace host
