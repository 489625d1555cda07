// The end of a game: the prize, the result into the table, and back to the
// menu on a click.
#pragma once

#include <string_view>

#include "shell/platform/exec.h"
#include "shell/screen_flow.h"

NextScreen RunGameEnd();

// The sum taken home for a number of right answers, AmigaPL.
std::string_view PrizeText(LONG level);
