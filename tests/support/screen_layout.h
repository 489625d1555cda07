// The places the screens must have, typed once from the game's design: the
// main menu's buttons, the prize ladder's markers with the sums the picture
// shows in them, and the game screen's answers and help icons. Every test takes its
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

inline constexpr const char* kRungSums[12] = {"100 zł",   "200 zł",    "500 zł",     "1000 zł",
                                              "2000 zł",  "5000 zł",   "10000 zł",   "25000 zł",
                                              "50000 zł", "100000 zł", "1000000 zł", "10000000 zł"};

// A rectangle a click is tested against, both edges included.
struct Box {
  int left, top, right, bottom;
};
// A to D: where the text starts, where a click chooses it, and its code.
struct Answer {
  int textX, textY;
  Box hit;
  int code;
};
inline constexpr Answer kAnswers[4] = {
    {65, 403, {63, 382, 289, 415}, 1000},
    {345, 403, {341, 382, 569, 415}, 100},
    {65, 450, {63, 430, 289, 465}, 10},
    {345, 450, {341, 430, 569, 465}, 1},
};
// The halve, the friend, the audience: the icon's box and its used mark.
struct HelpIcon {
  Box box;
  int markX, markY;
};
inline constexpr HelpIcon kHelps[3] = {
    {{444, 13, 496, 64}, 457, 42},
    {{510, 13, 563, 64}, 521, 42},
    {{574, 13, 627, 64}, 586, 42},
};

inline std::string RungMarkerText(int rung) { return ">" + std::string(std::size_t(kRungs[rung].spaces), ' ') + "<"; }

}  // namespace layout
