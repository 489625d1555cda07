#include "shell/random_source.h"

ULONG RandomState = 1;

void SeedRandom(ULONG seed) { RandomState = seed; }

LONG NextRandom() {
  RandomState = RandomState * 1103515245u + 12345u;
  return static_cast<LONG>(RandomState % 2147483647u);
}
