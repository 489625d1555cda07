#include "platform/host/headless/replay_run.h"

namespace host {

ReplayEnd RunReplay(HeadlessHost& headless, const std::function<int()>& program) {
  Use(&headless);
  ReplayEnd end;
  try {
    end.returnCode = program();
  } catch (const ScriptExhausted&) {
    end.scriptRanOut = true;
  }
  end.held = platform::Live();
  platform::ReleaseAll();
  Use(nullptr);
  return end;
}

}  // namespace host
