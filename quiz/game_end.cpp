// Not built yet: back to the menu.
#include "quiz/game_end.h"

NextScreen RunGameEnd() { return NextScreen::MainMenu; }
