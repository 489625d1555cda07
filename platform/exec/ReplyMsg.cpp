// ReplyMsg(message) — hands a message taken with GetMsg back to its sender.
// Only the window sends messages in this program; a replied tick lets the
// next tick be sent.
#include "platform/intuition/window_port.h"

void ReplyMsg(Message* message) { window_port::TakeBack(reinterpret_cast<IntuiMessage*>(message)); }
