// What start-up obtains and shutdown releases: the libraries, the two fonts
// and the window. Each is null until obtained.
#pragma once

#include <array>
#include <string_view>

#include "platform/exec.h"
#include "platform/intuition.h"

struct RequiredLibrary {
  CONST_STRPTR name;
  std::string_view failureMessage;  // AmigaPL
  Library* handle;
};

// In the order start-up opens them.
extern std::array<RequiredLibrary, 7> RequiredLibraries;

extern TextFont* LargeFont;  // xhelveticapl 22
extern TextFont* SmallFont;  // xhelveticapl 15
extern Window* MainWindow;
extern RastPort* WindowRastPort;

// Set once start-up has loaded the high score table; only then does
// shutdown save it.
extern bool HighScoresLoaded;
