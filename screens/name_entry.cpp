// Not built yet: straight to the game with an empty name.
#include "screens/name_entry.h"

UBYTE PlayerName[14] = {};

NextScreen RunNameEntry() { return NextScreen::Game; }
