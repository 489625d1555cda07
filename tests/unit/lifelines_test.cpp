// The random choices of the halve and the audience poll.
#include "quiz/lifelines.h"

#include <gtest/gtest.h>

#include <set>

#include "shell/random_source.h"

TEST(LifelineChoices, KnownSeedsGiveKnownRemovalsAndPolls) {
  // Worked out by hand from the random source, retries included.
  struct Case {
    ULONG seed;
    std::array<LONG, 4> poll;
    Removals removals[5];  // the right answer A, B, C, D, none
  };
  const Case cases[] = {
      {1, {0, 6, 2, 0}, {{2, 3}, {2, 0}, {0, 3}, {2, 0}, {2, 0}}},
      {1767225600, {1, 5, 1, 0}, {{1, 3}, {3, 2}, {1, 3}, {1, 2}, {1, 3}}},
      {7, {7, 1, 0, 0}, {{1, 2}, {2, 3}, {1, 3}, {1, 2}, {1, 2}}},
      {99, {0, 3, 6, 0}, {{1, 2}, {0, 2}, {0, 1}, {0, 1}, {0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    SeedRandom(c.seed);
    EXPECT_EQ(PollAudience(NextRandom), c.poll);
    for (int correct = -1; correct < 4; ++correct) {
      SeedRandom(c.seed);
      const Removals got = ChooseRemovals(correct, NextRandom);
      const Removals& expected = c.removals[correct < 0 ? 4 : correct];
      EXPECT_EQ(got.first, expected.first) << "right answer " << correct;
      EXPECT_EQ(got.second, expected.second) << "right answer " << correct;
    }
  }
}

TEST(LifelineChoices, HalveKeepsTheRightAnswerAndPollStaysWithinNine) {
  std::set<LONG> pollValues;
  for (ULONG seed = 1; seed <= 5000; ++seed) {
    for (int correct = -1; correct < 4; ++correct) {
      SeedRandom(seed);
      const Removals r = ChooseRemovals(correct, NextRandom);
      ASSERT_TRUE(r.first >= 0 && r.first < 4 && r.second >= 0 && r.second < 4);
      ASSERT_NE(r.first, r.second);
      ASSERT_NE(r.first, correct);
      ASSERT_NE(r.second, correct);
    }
    SeedRandom(seed);
    const auto poll = PollAudience(NextRandom);
    LONG sum = 0;
    for (const LONG v : poll) {
      ASSERT_GE(v, 0);
      sum += v;
      pollValues.insert(v);
    }
    ASSERT_LE(sum, 9) << "seed " << seed;
  }
  EXPECT_EQ(pollValues.size(), 10u);  // 0 to 9 all occur
}
