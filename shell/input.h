// The class and code of the last input message a screen took, and the one
// way screens take a message: copy, reply at once, then act.
#pragma once

#include "platform/intuition.h"

extern ULONG InputClass;
extern UWORD InputCode;

// Takes the oldest message off the window's port into InputClass and
// InputCode and replies to it; false when the port was empty.
bool TakeInputMessage(Window* window);

inline bool IsClick() { return InputClass == IDCMP_MOUSEBUTTONS && InputCode == SELECTDOWN; }
