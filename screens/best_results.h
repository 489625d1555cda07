#pragma once

#include "shell/places.h"
#include "shell/screen_flow.h"

NextScreen RunBestResults();

// A click anywhere but on the window's left column and top row leads back
// to the menu.
inline constexpr Rectangle kBestResultsLeave = {1, 1, 639, 479};
// Each name is drawn as this many bytes of its field, whatever follows a
// short name there.
inline constexpr ULONG kDrawnNameBytes = 13;
