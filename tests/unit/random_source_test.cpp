#include "shell/random_source.h"

#include <gtest/gtest.h>

// The sequence is part of the game: the same seed must draw the same
// questions and polls on every machine. Values worked out independently.
TEST(RandomSource, KnownSeedsGiveKnownDraws) {
  struct Case {
    ULONG seed;
    LONG draws[3];
  };
  const Case cases[] = {
      {1, {1103527590, 377401576, 662824084}},
      {1767225600, {232650041, 726595455, 1769731295}},
      {0xFFFFFFFFu, {1043980749, 288979989, 646343466}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    SeedRandom(c.seed);
    for (const LONG expected : c.draws) EXPECT_EQ(NextRandom(), expected);
  }
}
