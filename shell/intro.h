#pragma once

// The studio cards and the title, each followed by its pause. Reads no
// input: what comes meanwhile waits for the main menu.
void PlayIntro();
