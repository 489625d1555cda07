// The three helps, each once a game.
#pragma once

#include <array>
#include <string_view>

#include "platform/amigapl.h"
#include "platform/exec.h"

// 1 once the help was used in this game; the main menu clears them before
// every game.
extern WORD HalveUsed;
extern WORD FriendUsed;
extern WORD AudienceUsed;

// Each draws over the question on screen and marks itself used.
void LifelineHalve();
void LifelineFriend();
void LifelineAudience();

// What the helps drew over the question on screen. The friend's and the
// audience's boxes lie on the same place, so only the later one is seen.
struct HelpsOnScreen {
  enum class Box { None, Friend, Audience };
  bool halve = false;  // two answers taken away
  Box box = Box::None;
  std::array<LONG, 4> bars = {};  // the audience's steps for A to D; -1 where no bar was drawn
};
extern HelpsOnScreen HelpsShown;
// The next question is drawn over all of it.
void ForgetHelpsShown();

// The friend's two lines: the opening, then the answer he names.
inline constexpr std::string_view kFriendOpening = "Myślę że to będzie"_apl;
inline constexpr std::string_view kFriendAnswers[4] = {"Odpowiedź A"_apl, "Odpowiedź B"_apl, "Odpowiedź C"_apl,
                                                       "Odpowiedź D"_apl};

// The random choices alone, with the random source given.
struct Removals {
  int first, second;
};
// The two answers the halve takes away, never the right one (-1: none is).
Removals ChooseRemovals(int correct, LONG (*nextRandom)());
// The poll's bar steps for A to D; they never add up to more than 9.
std::array<LONG, 4> PollAudience(LONG (*nextRandom)());
