#pragma once

#include "shell/platform/exec.h"
#include "shell/screen_flow.h"

NextScreen RunNameEntry();

// The player's name: zero-terminated, 0 to 11 characters of A–Z (not Q or
// V), 0–9 and space; all zero at start. Written only by name entry.
extern UBYTE PlayerName[14];
