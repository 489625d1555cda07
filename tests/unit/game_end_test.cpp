// The prize texts and the entry of a result into the table of the best.
#include "quiz/game_end.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "records/high_scores.h"
#include "tests/support/program_run.h"

namespace {

// Row 3, for example, is named "R3", then eleven x's and a zero, so a row taken from the wrong
// place or copied short shows up in the comparison.
HighScoreTableData Table(const LONG (&scores)[kHighScoreRows]) {
  HighScoreTableData table{};
  for (int row = 0; row < kHighScoreRows; ++row) {
    const std::string name = "R" + std::to_string(row);  // the row it started in
    std::memcpy(table.names[row], name.c_str(), name.size());
    std::memset(table.names[row] + name.size(), 'x', kHighScoreNameSize - 1 - name.size());  // no zero until the end
    table.names[row][kHighScoreNameSize - 1] = 0;
    table.scores[row] = scores[row];
  }
  return table;
}

// Takes the whole field, so bytes behind the first zero count in a comparison too.
std::string Name(const UBYTE (&name)[kHighScoreNameSize]) {
  return std::string(reinterpret_cast<const char*>(name), kHighScoreNameSize);
}

// Stops at the first zero, so the field must hold one.
std::string Prefix(const UBYTE (&name)[kHighScoreNameSize]) { return reinterpret_cast<const char*>(name); }

}  // namespace

TEST(GameEnd, PrizeTextForEveryLevel) {
  const char* expected[13] = {"0 zł",    "0 zł",     "0 zł",     "0 zł",     "1000 zł",  "1000 zł",    "1000 zł",
                              "1000 zł", "25000 zł", "25000 zł", "25000 zł", "25000 zł", "10000000 zł"};
  for (LONG level = 0; level <= 12; ++level) EXPECT_EQ(PrizeText(level), AmigaPL(expected[level])) << level;
  // Eight digits, a space and two letters make 11 only if the ł is a single byte; in UTF-8 it
  // would take two.
  EXPECT_EQ(PrizeText(12).size(), 11u);
}

TEST(GameEnd, ResultGoesBelowEqualScoresAndTheLastRowFallsOff) {
  const LONG falling[kHighScoreRows] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
  const LONG level[kHighScoreRows] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
  struct Case {
    const LONG (*scores)[kHighScoreRows];
    LONG result;
    int row;  // where it lands; -1: the table is left as it was
  };
  // In falling, a 7 passes the 7 in row 4 and lands in row 5. A result equal to the last score
  // still gets in: 2 takes row 9 from the old 2, and 5 against ten fives does the same. Only a
  // result below the last score is turned away.
  const Case cases[] = {
      {&falling, 12, 0}, {&falling, 11, 1}, {&falling, 7, 5}, {&falling, 2, 9},
      {&falling, 1, -1}, {&level, 5, 9},    {&level, 6, 0},   {&level, 4, -1},
  };
  UBYTE player[kHighScoreNameSize] = {'J', 'A', 'N', ' ', 'K', 0, 'z', 'z'};  // bytes after the zero are not copied
  for (const Case& c : cases) {
    SCOPED_TRACE("result " + std::to_string(c.result) + " into row " + std::to_string(c.row));
    const HighScoreTableData before = Table(*c.scores);
    HighScoreTableData table = before;
    EnterHighScore(table, player, c.result);
    if (c.row < 0) {
      EXPECT_EQ(std::memcmp(&table, &before, sizeof table), 0);
      continue;
    }
    for (int row = 0; row < kHighScoreRows; ++row) {
      SCOPED_TRACE(row);
      if (row == c.row) {
        EXPECT_EQ(Name(table.names[row]), std::string("JAN K") + std::string(9, '\0'));
        EXPECT_EQ(table.scores[row], c.result);
        continue;
      }
      // With the result in row 5, row 6 must hold the old row 5 and row 9 the old row 8; the old
      // row 9 is gone.
      const int from = row < c.row ? row : row - 1;  // rows below move down by one
      EXPECT_EQ(Name(table.names[row]), Name(before.names[from]));
      EXPECT_EQ(table.scores[row], before.scores[from]);
    }
  }
}

TEST(GameEnd, CopiedRowsAreZeroFilledAfterTheirName) {
  const LONG scores[kHighScoreRows] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  HighScoreTableData table = Table(scores);
  // Seven bytes put a zero in the middle of the name, with "junk" and the x's from Table behind
  // it. The 10 beats every score, so this row moves from 3 to 4, and the move must turn those
  // leftovers into zeros.
  std::memcpy(table.names[3], "AB\0junk", 7);
  UBYTE player[kHighScoreNameSize] = {'Z'};
  EnterHighScore(table, player, 10);
  EXPECT_EQ(Name(table.names[4]), std::string("AB") + std::string(12, '\0'));
  EXPECT_EQ(Prefix(table.names[0]), "Z");
  // The old row 8 with its 1 is now last; the 0 fell off.
  EXPECT_EQ(table.scores[9], 1);
}
