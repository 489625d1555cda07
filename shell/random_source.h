// The program's one pseudo-random source, shared by the question draw and
// the lifelines.
#pragma once

#include "platform/exec.h"

// 1 until the program seeds it.
extern ULONG RandomState;

void SeedRandom(ULONG seed);
// The next value, 0 to 2147483646; callers take its remainder.
LONG NextRandom();
