/*
 * Checks the high score table's text form, in which each row is a name line followed by a score
 * line, both by writing a table out and by reading text into one. Reading works on a table that
 * already has contents, so the tests start from a known table and look at what was overwritten and
 * what stayed. Names are mostly compared over the whole field, since bytes behind the ending zero
 * keep their earlier values.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "records/high_scores.h"

namespace {

std::string Name(const HighScoreTableData& table, int row) {
  return std::string(reinterpret_cast<const char*>(table.names[row]), kHighScoreNameSize);
}

// Pads with zeros, or cuts, to the full field size, so an expected value can leave out the final
// zero.
std::string Field(std::string bytes) {
  bytes.resize(kHighScoreNameSize, '\0');
  return bytes;
}

}  // namespace

TEST(HighScoreText, InitialTableIsTwentyLinesOfSpacesAndZeros) {
  std::string expected;
  for (int row = 0; row < 10; ++row) expected += "             \n0\n";
  EXPECT_EQ(HighScoreText(InitialHighScoreTable()), expected);

  const HighScoreTableData initial = InitialHighScoreTable();
  // Starts zeroed rather than as an initial table, so the spaces in the names can only have come
  // from the text.
  HighScoreTableData read{};
  ReadHighScoreText(expected, read);
  EXPECT_EQ(std::memcmp(&read, &initial, sizeof read), 0);
}

TEST(HighScoreText, SavedTableReadsBackTheSame) {
  HighScoreTableData table = InitialHighScoreTable();
  const char* names[] = {"", "   ", "JAN KOWALSKI", "X", "A B  C", "12345", "ZOSIA", "", "EWA", "             "};
  // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an int
  // before the minus is applied.
  const LONG scores[] = {12, 11, 11, 9, 5, 4, 0, 0, -3, -2147483647 - 1};
  for (int row = 0; row < 10; ++row) {
    std::memset(table.names[row], 0, kHighScoreNameSize);
    std::memcpy(table.names[row], names[row], std::strlen(names[row]));
    table.scores[row] = scores[row];
  }
  HighScoreTableData read = InitialHighScoreTable();
  ReadHighScoreText(HighScoreText(table), read);
  for (int row = 0; row < 10; ++row) {
    SCOPED_TRACE(row);
    EXPECT_STREQ(reinterpret_cast<const char*>(read.names[row]), names[row]);
    EXPECT_EQ(read.scores[row], scores[row]);
  }
}

TEST(HighScoreText, NameLinesKeepTheRestOfTheField) {
  HighScoreTableData table = InitialHighScoreTable();
  ReadHighScoreText("ABC\n7\nTHIRTEEN_CHARSPLUS\n6\nA B\n5\n", table);
  // Three letters and their zero overwrite four of the thirteen spaces; the other nine stay.
  EXPECT_EQ(Name(table, 0), Field(std::string("ABC") + '\0' + "         "));
  // The name is cut after 13 characters, leaving room for the zero. The rest of the line is
  // dropped, not taken for the score, so row 1 still reads 6.
  EXPECT_EQ(Name(table, 1), Field("THIRTEEN_CHAR"));
  EXPECT_EQ(Name(table, 2), Field(std::string("A B") + '\0' + "         "));
  EXPECT_EQ(table.scores[0], 7);
  EXPECT_EQ(table.scores[1], 6);
  EXPECT_EQ(table.scores[2], 5);
}

TEST(HighScoreText, ScoreLines) {
  struct Case {
    std::string line;
    LONG score;
  };
  // Leading blanks, here including the byte A0, are skipped, then one sign and the digits directly
  // after it count, up to the first other character. No digits give 0, and values out of range
  // stop at the nearest 32-bit limit. Two strings are split because a hex escape would swallow the
  // digit that follows.
  const Case cases[] = {
      {"12", 12},
      {"-4", -4},
      {"+7", 7},
      {" \t\v\f\r\xA0"
       "9",
       9},
      {"3 apples", 3},
      {"apples", 0},
      {"", 0},
      {"- 5", 0},
      {"5\r", 5},
      {"99999999999999999999", 2147483647},
      {"-99999999999999999999", -2147483647 - 1},
      {"2147483648", 2147483647},
      {"\x01\xff"
       "5",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    HighScoreTableData table = InitialHighScoreTable();
    ReadHighScoreText("N\n" + c.line + "\n", table);
    EXPECT_EQ(table.scores[0], c.score);
  }
}

TEST(HighScoreText, ShortFileKeepsNamesAndRepeatsTheLastScore) {
  HighScoreTableData table = InitialHighScoreTable();
  ReadHighScoreText("ALA\n8\nOLA\n6\nEWA", table);  // the third score line is missing
  EXPECT_STREQ(reinterpret_cast<const char*>(table.names[2]), "EWA");
  // The last score read, 6, also goes to the rows the text never reaches, down to row 9, while
  // their names stay untouched.
  EXPECT_EQ(table.scores[2], 6);
  EXPECT_EQ(Name(table, 3), Field("             "));
  EXPECT_EQ(table.scores[9], 6);

  const HighScoreTableData initial = InitialHighScoreTable();
  HighScoreTableData empty = initial;
  // With no lines at all there is no score to repeat, and the table stays as it was.
  ReadHighScoreText("", empty);
  EXPECT_EQ(std::memcmp(&empty, &initial, sizeof empty), 0);
}

TEST(HighScoreText, CrLfAndBinaryBytesStayInTheName) {
  HighScoreTableData table = InitialHighScoreTable();
  // The explicit length carries the text past its zero byte, where a plain C string would end.
  // Only the line feed ends a line: the carriage return stays in the name, but behind the digit of
  // a score it does no harm.
  ReadHighScoreText(std::string("AB\r\n1\r\n\x00\xff\x7f\n2\n", 14), table);
  EXPECT_EQ(Name(table, 0), Field(std::string("AB\r") + '\0' + "         "));
  EXPECT_EQ(table.scores[0], 1);
  EXPECT_EQ(Name(table, 1), Field(std::string("\0\xff\x7f", 3) + '\0' + "         "));
  EXPECT_EQ(table.scores[1], 2);
}
