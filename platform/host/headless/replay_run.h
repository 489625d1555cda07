// One replay: the program on the headless host until it ends or its script
// runs out. A script may stop on any screen, while that screen holds what it
// loaded; the replay releases everything the platform handed out either way.
// The replay tool and every test that runs the program run it so.
#pragma once

#include <functional>

#include "platform/handed_out.h"
#include "platform/host/headless/headless_host.h"

namespace host {

struct ReplayEnd {
  int returnCode = -1;          // the program's own, when it ended
  bool scriptRanOut = false;    // it waited for input the script did not have
  platform::LiveCounts held{};  // what the platform still had handed out when it stopped
};

ReplayEnd RunReplay(HeadlessHost& headless, const std::function<int()>& program);

}  // namespace host
