// The end of a game: the prize, the result into the table, and back to the
// menu on a click.
#pragma once

#include <string_view>

#include "platform/exec.h"
#include "shell/places.h"
#include "shell/screen_flow.h"

NextScreen RunGameEnd();

// A click below the window's top row leads back to the menu; its x is not
// looked at.
inline constexpr Rectangle kGameEndLeave = {-32768, 1, 32767, 32767};

// The sum taken home for a number of right answers, AmigaPL.
std::string_view PrizeText(LONG level);
