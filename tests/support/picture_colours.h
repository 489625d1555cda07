// The test drawers' pictures: each screen's picture is one colour of its
// own, so one pixel of a snap tells which screen shows.
#pragma once

#include "platform/exec.h"

inline constexpr ULONG kMenuColour = 0xFF203040;
inline constexpr ULONG kInfoColour = 0xFF405060;
inline constexpr ULONG kNameColour = 0xFF306030;
inline constexpr ULONG kBestColour = 0xFF603030;
inline constexpr ULONG kGameColour = 0xFF304070;
inline constexpr ULONG kEndColour = 0xFF705030;
