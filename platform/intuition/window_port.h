// The one open window inside the platform: the calls find it here, and a
// reply hands its message back to it. Hosts see it through host_window.h.
#pragma once

#include "platform/internal.h"

namespace window_port {

// The window that is open, or null.
platform::OpenWindow* Opened();

void TakeBack(IntuiMessage* message);

}  // namespace window_port
