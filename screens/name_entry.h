#pragma once

#include <string_view>

#include "platform/exec.h"
#include "shell/screen_flow.h"

NextScreen RunNameEntry();

// The player's name: zero-terminated, 0 to 11 characters of A–Z (not Q or
// V), 0–9 and space; all zero at start. Written only by name entry.
extern UBYTE PlayerName[14];
// Its bytes up to the terminating zero.
std::string_view PlayerNameText();

// The name field: a cell of 15 pixels a character from x 200, on baseline
// 322, whatever the width of the character's glyph.
inline constexpr int kLongestName = 11;
inline constexpr WORD kNameFieldX = 200;
inline constexpr WORD kNameBaseline = 322;
inline constexpr WORD kNameCellWidth = 15;
