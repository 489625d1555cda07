// The one open window as the hosts see it: they post input to its port,
// move its pointer and present its bitmap.
#pragma once

#include "shell/platform/internal.h"

namespace window_port {

// The window that is open, or null.
platform::OpenWindow* Opened();

// Queues a message of the class, if the window asked for that class. Motion
// is queued at most once (later motion moves the queued message) and a tick
// only when the last one was replied to, as the platform does.
void Post(ULONG messageClass, UWORD code, UWORD qualifier = 0);
void MovePointer(WORD x, WORD y);
void TakeBack(IntuiMessage* message);

}  // namespace window_port
