#include "platform/intuition/window_port.h"

namespace window_port {

platform::OpenWindow* Opened() { return platform::Windows().First(); }

void TakeBack(IntuiMessage* message) {
  platform::OpenWindow* open = Opened();
  if (open == nullptr) return;
  if (message->Class == IDCMP_INTUITICKS) open->tickPending = false;
  std::erase_if(open->messages, [&](const auto& owned) { return owned.get() == message; });
}

}  // namespace window_port
