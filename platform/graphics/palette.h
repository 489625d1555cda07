// The default screen's four pens. The screen has two bitplanes, so only the
// low two bits of a pen number choose a colour.
#pragma once

#include <array>

#include "platform/exec.h"

namespace palette {

inline constexpr std::array<ULONG, 4> kPens = {
    0xFFAAAAAA,  // 0 grey
    0xFF000000,  // 1 black
    0xFFFFFFFF,  // 2 white
    0xFF6688BB,  // 3 blue
};

constexpr ULONG Colour(ULONG pen) { return kPens[pen & 3]; }

}  // namespace palette
