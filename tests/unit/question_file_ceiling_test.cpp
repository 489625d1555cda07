// A question file far larger than the format allows is damaged or hostile:
// it is refused before memory is taken for it, with the message for a
// buffer that can't be had, and leaves nothing to draw from.
#include <gtest/gtest.h>

#include <string>

#include "quiz/question_bank.h"
#include "tests/support/program_run.h"

using QuestionFileCeiling = HostedTest;

TEST_F(QuestionFileCeiling, AFileOverTheCeilingIsNotGivenItsMemory) {
  struct Case {
    LONG size;
    std::string output;
    bool loaded;
  };
  const Case cases[] = {
      {kLargestTierFile, "", true},
      {kLargestTierFile + 1, "Nie mogę zaalokować bufora!\n", false},
  };
  const std::string record = "Pytanie\n\nA\nB\nC\nD\n1000\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    std::string bytes;
    while (bytes.size() < std::size_t(c.size)) bytes += record;
    bytes.resize(std::size_t(c.size));
    drawer_.Write("pytania/latwe.apl", bytes);
    const std::size_t said = host_.Output().size();
    LoadTierFile(QuestionTier::Easy);
    EXPECT_EQ(host_.Output().substr(said), AmigaPL(c.output));
    EXPECT_EQ(QuestionBank.TierBuffer != nullptr, c.loaded);
    EXPECT_EQ(QuestionBank.QuestionCount > 0, c.loaded);
    ReleaseTierFile();
  }
}
