// CloseWindow(window) — closes the window; messages not yet replied to go
// with it. Null is ignored.
#include "platform/host.h"
#include "platform/internal.h"

void CloseWindow(Window* window) {
  if (window == nullptr) return;
  auto closed = platform::Windows().TakeIf([&](const platform::OpenWindow& open) { return &open.window == window; });
  if (!closed) return;
  host::Current().CloseDisplay();
  host::Current().Trace("CloseWindow");
}
