// Start-up and shutdown of the program.
#pragma once

// Opens the libraries and the fonts, loads the high score table, seeds the
// random source, opens the window and sets its drawing state. On a failure
// it writes the failing step's message and shuts down.
void Startup();

// Saves the table if it was loaded, releases what start-up obtained and
// ends the program with return code 0. Never returns.
[[noreturn]] void Shutdown();
