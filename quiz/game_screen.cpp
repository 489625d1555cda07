// Not built yet: back to the menu.
#include "quiz/game_screen.h"

NextScreen RunGameScreen() { return NextScreen::MainMenu; }
