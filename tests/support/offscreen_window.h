// The program's window on SDL's offscreen video driver, for the SDL host's
// tests.
#pragma once

#include "platform/host/sdl/sdl_host.h"
#include "platform/intuition.h"

// Makes `sdl` the host and opens a 640 × 480 window asking for `idcmp`;
// nullptr, with no host chosen, where the driver is missing (the test then
// skips).
Window* OpenOffscreenWindow(host::SdlHost& sdl, ULONG idcmp);
