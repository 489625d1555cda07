// Not built yet: back to the menu.
#include "screens/best_results.h"

NextScreen RunBestResults() { return NextScreen::MainMenu; }
