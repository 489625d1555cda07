#include "shell/platform/host/replay_run.h"

#include "shell/platform/registry.h"

namespace host {

ReplayEnd RunReplay(HeadlessHost& headless, int (*program)()) {
  Use(&headless);
  ReplayEnd end;
  try {
    end.returnCode = program();
  } catch (const ScriptExhausted&) {
    end.scriptRanOut = true;
  }
  platform::ReleaseAll();
  Use(nullptr);
  return end;
}

}  // namespace host
