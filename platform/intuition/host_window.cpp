#include "platform/host_window.h"

#include <algorithm>

#include "platform/intuition/window_port.h"

namespace host_window {

BitMap* Frame() {
  platform::OpenWindow* open = window_port::Opened();
  return open == nullptr ? nullptr : &open->frame;
}

std::vector<DamageRect> TakeChanges() {
  platform::OpenWindow* open = window_port::Opened();
  if (open == nullptr) return {};
  const BitMap& frame = open->frame;
  BitMap& presented = open->presented;
  const std::vector<DamageRect> drawn = open->frame.damage.Take();
  if (presented.Pixels.empty()) {
    presented.Width = frame.Width;
    presented.Height = frame.Height;
    presented.Pixels = frame.Pixels;
    return {{0, 0, frame.Width, frame.Height}};
  }
  // The copy records just the boxes of the pixels it changed.
  RastPort into;
  into.BitMap = &presented;
  for (const DamageRect& box : drawn) {
    BltBitMapRastPort(&frame, box.x, box.y, &into, box.x, box.y, box.width, box.height, 0xC0);
  }
  return presented.damage.Take();
}

bool InputWaiting() {
  const platform::OpenWindow* open = window_port::Opened();
  return open != nullptr && !open->port.queue.empty();
}

void Post(ULONG messageClass, UWORD code, UWORD qualifier) {
  platform::OpenWindow* open = window_port::Opened();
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
  if (platform::OpenWindow* open = window_port::Opened()) {
    open->window.MouseX = x;
    open->window.MouseY = y;
  }
}

}  // namespace host_window
