// The program's window as a host sees it: the frame to show, with what
// drawing changed since the last present, and the input to post, which
// becomes the window's messages as the platform sends them. While no window
// is open there is no frame, and input goes nowhere.
#pragma once

#include <vector>

#include "platform/graphics.h"
#include "platform/intuition.h"

namespace host_window {

// The open window's bitmap, its damage the rectangles not yet presented;
// null while no window is open.
BitMap* Frame();
// What the host is to present: the boxes of the frame's pixels that differ
// from what it presented last, found where the frame's damage says drawing
// changed it, which is taken. The first time, the whole frame. A screen
// that wipes texts and draws them again presents only what ends up new.
std::vector<DamageRect> TakeChanges();
// Whether a message waits on the window's port.
bool InputWaiting();
// Queues a message of the class, if the window asked for that class. Motion
// is queued at most once (later motion moves the queued message) and a tick
// only when the last one was replied to, as the platform does.
void Post(ULONG messageClass, UWORD code, UWORD qualifier = 0);
// Where the pointer is, in the window's pixels; messages take it from here.
void MovePointer(WORD x, WORD y);

}  // namespace host_window
