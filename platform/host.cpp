#include "platform/host.h"

#include <cassert>

namespace host {
namespace {
Host* current = nullptr;
}

void Use(Host* host) { current = host; }

void Host::End(LONG returnCode) { throw ProgramExit{returnCode}; }

Host& Current() {
  assert(current != nullptr && "no host chosen: call host::Use first");
  return *current;
}

}  // namespace host
