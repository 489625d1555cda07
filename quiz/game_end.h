// The end of a game: the prize, the result into the table, and back to the
// menu on a click.
#pragma once

#include <string_view>

#include "records/high_scores.h"
#include "shell/places.h"
#include "shell/platform/exec.h"
#include "shell/screen_flow.h"

NextScreen RunGameEnd();

// A click below the window's top row leads back to the menu; its x is not
// looked at.
inline constexpr Rectangle kGameEndLeave = {-32768, 1, 32767, 32767};

// The sum taken home for a number of right answers, AmigaPL.
std::string_view PrizeText(LONG level);
// Puts the result below every row with the same or a better score; the
// last row falls off. A result below the last row changes nothing.
void EnterHighScore(HighScoreTableData& table, const UBYTE (&name)[kHighScoreNameSize], LONG level);
