// The three helps, each once a game.
#pragma once

#include "shell/platform/exec.h"

// 1 once the help was used in this game; the main menu clears them before
// every game.
extern WORD HalveUsed;
extern WORD FriendUsed;
extern WORD AudienceUsed;
