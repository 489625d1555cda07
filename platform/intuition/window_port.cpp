#include "platform/intuition/window_port.h"

namespace window_port {

platform::OpenWindow* Opened() { return platform::Windows().First(); }

void TakeBack(IntuiMessage* message) {
  platform::OpenWindow* open = Opened();
  if (open == nullptr) return;
  if (message->Class == IDCMP_INTUITICKS) open->tickPending = false;
  // Messages are replied to in the order they were sent, but for one taken
  // and kept a while: the oldest is looked at first, so a reply costs the
  // same however many messages wait behind it.
  auto& sent = open->messages;
  if (!sent.empty() && sent.front().get() == message) {
    sent.pop_front();
    return;
  }
  std::erase_if(sent, [&](const auto& owned) { return owned.get() == message; });
}

}  // namespace window_port
