// Every screen runs its loop and returns the screen that comes next;
// RunScreens runs them one after another, so a thousand games in a row use
// no more stack than one. Only Shutdown ends the loop.
#pragma once

enum class NextScreen { MainMenu, NameEntry, Game, GameEnd, BestResults };

[[noreturn]] void RunScreens(NextScreen first);
