// The three helps, each once a game.
#pragma once

#include <array>

#include "shell/platform/exec.h"

// 1 once the help was used in this game; the main menu clears them before
// every game.
extern WORD HalveUsed;
extern WORD FriendUsed;
extern WORD AudienceUsed;

// Each draws over the question on screen and marks itself used.
void LifelineHalve();
void LifelineFriend();
void LifelineAudience();

// The random choices alone, with the random source given.
struct Removals {
  int first, second;
};
// The two answers the halve takes away, never the right one (-1: none is).
Removals ChooseRemovals(int correct, LONG (*nextRandom)());
// The poll's bar steps for A to D; they never add up to more than 9.
std::array<LONG, 4> PollAudience(LONG (*nextRandom)());
