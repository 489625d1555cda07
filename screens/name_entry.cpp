// Not built yet: back to the menu.
#include "screens/name_entry.h"

NextScreen RunNameEntry() { return NextScreen::MainMenu; }
