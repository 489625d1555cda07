#include "shell/platform/intuition/window_port.h"

#include <algorithm>

namespace window_port {

platform::OpenWindow* Opened() { return platform::Windows().First(); }

void Post(ULONG messageClass, UWORD code, UWORD qualifier) {
  platform::OpenWindow* open = Opened();
  if (open == nullptr || (open->window.IDCMPFlags & messageClass) == 0) return;
  auto& queue = open->port.queue;
  if (messageClass == IDCMP_MOUSEMOVE) {
    const auto queued =
        std::find_if(queue.begin(), queue.end(), [](const IntuiMessage* m) { return m->Class == IDCMP_MOUSEMOVE; });
    if (queued != queue.end()) {
      (*queued)->MouseX = open->window.MouseX;
      (*queued)->MouseY = open->window.MouseY;
      return;
    }
  }
  if (messageClass == IDCMP_INTUITICKS) {
    if (open->tickPending) return;
    open->tickPending = true;
  }
  auto message = std::make_unique<IntuiMessage>(IntuiMessage{
      {}, messageClass, code, qualifier, nullptr, open->window.MouseX, open->window.MouseY, 0, 0, &open->window});
  queue.push_back(message.get());
  open->messages.push_back(std::move(message));
}

void MovePointer(WORD x, WORD y) {
  if (platform::OpenWindow* open = Opened()) {
    open->window.MouseX = x;
    open->window.MouseY = y;
  }
}

void TakeBack(IntuiMessage* message) {
  platform::OpenWindow* open = Opened();
  if (open == nullptr) return;
  if (message->Class == IDCMP_INTUITICKS) open->tickPending = false;
  std::erase_if(open->messages, [&](const auto& owned) { return owned.get() == message; });
}

}  // namespace window_port
