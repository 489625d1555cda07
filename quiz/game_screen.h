// One game: twelve questions over three tiers on the prize ladder.
#pragma once

#include "platform/exec.h"
#include "shell/pictures.h"
#include "shell/screen_flow.h"

// Questions answered right so far: 0 to 11 during a game, 12 once it is won.
extern LONG GameLevel;
// Answers A to D that are on the board and can be chosen.
extern WORD AnswerShown[4];
extern PictureObject GamePicture;
extern BitMap* GameBackground;  // none when the picture failed to load

// Runs a game and gives the end screen; the close gadget shuts down.
NextScreen RunGameScreen();

// Draws answer 0 to 3 of the question on screen at its place, as the game
// and the halving lifeline both do.
void DrawAnswerText(int answer);
