// The places the screens must have, typed once from the game's design: the
// main menu's buttons and the prize ladder's markers. Every test takes its
// numbers from here, and ScreenTables holds the program's own tables to
// them, so a wrong number in the program cannot hide in a test's copy of it.
#pragma once

#include <string>

namespace layout {

// A menu button: the rows its hit rectangle spans, where its lit and normal
// images lie in the sheet's columns, and the row it is drawn at.
struct Button {
  int hitTop, hitBottom;  // both included
  int litSheetY, normalSheetY;
  int drawnY;
};
inline constexpr Button kButtons[5] = {
    {132, 191, 0, 0, 128},      // new game
    {194, 259, 72, 70, 192},    // the second button, which does nothing
    {262, 316, 141, 135, 260},  // best results
    {319, 384, 215, 191, 317},  // information
    {387, 456, 287, 267, 385},  // quit
};
inline constexpr int kHitLeft = 132, kHitRight = 427;  // both included
inline constexpr int kLitSheetX = 325, kNormalSheetX = 47;
inline constexpr int kDrawnX = 192;
inline constexpr int kImageWidth = 244, kImageHeight = 72;

// A rung's marker: ">", spaces, "<", with its baseline starting at (x, y).
struct Rung {
  int x, y;
  int spaces;
};
inline constexpr Rung kRungs[12] = {
    {285, 257, 6},  {280, 238, 8},  {276, 219, 10}, {272, 201, 10}, {267, 182, 12}, {263, 164, 12},
    {255, 143, 16}, {251, 125, 17}, {245, 105, 19}, {236, 89, 22},  {222, 71, 25},  {218, 54, 26},
};

inline std::string RungMarkerText(int rung) { return ">" + std::string(std::size_t(kRungs[rung].spaces), ' ') + "<"; }

}  // namespace layout
