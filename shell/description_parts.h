// What the screens build their descriptions from (screen_description.h).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/screen_description.h"

// The parts, one after another.
std::string Joined(std::initializer_list<std::string_view> parts);
// A text as a description holds it. A call, not a cast, in designated
// initialisers: clang 14 crashes on `std::string("…"_apl)` in one.
inline std::string Owned(std::string_view text) { return std::string(text); }
// What a text the game draws reads as: without the control codes, which
// the font draws with no ink, and without spaces at either end.
std::string ShownText(std::string_view amigaPL);

// A screen with a heading and nothing else to read or click.
void DescribeTitle(ScreenKind kind, std::string_view heading);
// The one control of a screen that any click in `leave` leaves for the
// menu; Esc in keyboard play.
ScreenControl BackToMenu(const Rectangle& leave);
