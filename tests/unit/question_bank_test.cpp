// The question file's parts that need no host: the line index, the copies,
// the answer code and the draw.
#include "quiz/question_bank.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "shell/random_source.h"

namespace {

// A file held as the bank would hold it: exactly its bytes, no terminator.
struct HeldFile {
  std::vector<UBYTE> bytes;
  std::unique_ptr<QuestionBankData> bank = std::make_unique<QuestionBankData>();

  explicit HeldFile(const std::string& text) : bytes(text.begin(), text.end()) {
    bank->TierBuffer = bytes.empty() ? nullptr : bytes.data();
    bank->TierBufferSize = LONG(bytes.size());
    IndexTierBuffer(*bank);
  }
};

std::string Record(int number, const std::string& code = "1000") {
  const std::string n = std::to_string(number);
  return "Pytanie " + n + "\n\nA" + n + "\nB" + n + "\nC" + n + "\nD" + n + "\n" + code + "\n";
}

std::string Records(int count) {
  std::string file;
  for (int i = 0; i < count; ++i) file += Record(i);
  return file;
}

std::string Lines(int count, bool lastLineFeed) {
  std::string file;
  for (int i = 0; i < count; ++i) file += "line " + std::to_string(i) + "\n";
  if (!lastLineFeed && !file.empty()) file.pop_back();
  return file;
}

std::string Shown(const UBYTE (&field)[kTextFieldSize]) {
  return std::string(reinterpret_cast<const char*>(field), std::size_t(DisplayLength(field)));
}

QuestionRecordData Fetched(const HeldFile& file, LONG recordLine) {
  QuestionRecordData record{};
  file.bank->CurrentRecordLine = recordLine;
  CopyRecord(*file.bank, record);
  return record;
}

}  // namespace

TEST(QuestionFile, IndexCountsRecordsAndStopsAtItsLastEntry) {
  struct Case {
    const char* what;
    std::string file;
    LONG indexed, records;
  };
  const Case cases[] = {
      {"70 lines", Lines(70, true), 71, 10},
      {"70 lines, no last LF", Lines(70, false), 70, 10},
      {"69 lines", Lines(69, true), 70, 10},
      {"76 lines", Lines(76, true), 77, 11},
      {"empty", "", 1, 0},
      {"1399 LF bytes", Lines(1399, true), 1400, 200},
      {"1500 LF bytes", Lines(1500, true), 1400, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuestionBankData bank;
    std::fill(std::begin(bank.DrawnLines), std::end(bank.DrawnLines), 77);  // lies right after the index
    std::vector<UBYTE> bytes(c.file.begin(), c.file.end());
    bank.TierBuffer = bytes.data();
    bank.TierBufferSize = LONG(bytes.size());
    IndexTierBuffer(bank);
    EXPECT_EQ(bank.IndexedLines, c.indexed);
    EXPECT_EQ(bank.RecordCount, c.records);
    EXPECT_EQ(bank.QuestionCount, c.records);
    EXPECT_EQ(bank.LineOffsets[0], 0);
    for (LONG k = 1; k < bank.IndexedLines; ++k) ASSERT_EQ(bytes[std::size_t(bank.LineOffsets[k])], '\n') << k;
    for (const LONG slot : bank.DrawnLines) EXPECT_EQ(slot, 77);
  }
}

TEST(QuestionFile, CopiesHoldTheLineWithItsBoundingLineFeeds) {
  const std::string b54(54, 'b');
  const HeldFile file("Q1\n\nAAAAAAAAAA\n" + b54 + "\nC\r\nD\n1000\n" + "Drugie\nq\n" + std::string(70, 'x') +
                      "\nb\nc\nd\n1\n");
  using R = QuestionRecordData;
  struct Case {
    const char* what;
    LONG recordLine;
    const UBYTE (R::*field)[kTextFieldSize];
    std::string shown;
  };
  const Case cases[] = {
      {"first line of the file: no leading LF", 0, &R::QuestionLine1, "Q1\n"},
      {"empty line: its two LF bytes", 0, &R::QuestionLine2, "\n\n"},
      {"10-byte line: 12 bytes", 0, &R::AnswerA, "\nAAAAAAAAAA\n"},
      {"54-byte line: without its trailing LF", 0, &R::AnswerB, "\n" + b54},
      {"CR stays in the text", 0, &R::AnswerC, "\nC\r\n"},
      {"first line of a later record", 7, &R::QuestionLine1, "\nDrugie\n"},
      {"70-byte line: cut at the field", 7, &R::AnswerA, "\n" + std::string(54, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const R record = Fetched(file, c.recordLine);
    EXPECT_EQ(Shown(record.*(c.field)), c.shown);
  }
  const R first = Fetched(file, 0);
  EXPECT_EQ(DisplayLength(first.AnswerB), 55);
  EXPECT_EQ(first.AnswerB[55], '\n');  // the copy is 56 bytes, the last one not shown
  EXPECT_EQ(first.CorrectAnswerCode, 1000);
  const R second = Fetched(file, 7);
  EXPECT_EQ(Shown(second.AnswerB), "\nb\n");  // the long line did not spill into its neighbour
  EXPECT_EQ(second.CorrectAnswerCode, 1);
}

TEST(QuestionFile, ALaterShorterLineClearsWhatAnEarlierOneLeft) {
  const HeldFile file(Record(0) + "Krótko\n\na\nb\nc\nd\n10\n");
  QuestionRecordData record{};
  file.bank->CurrentRecordLine = 0;
  CopyRecord(*file.bank, record);
  file.bank->CurrentRecordLine = 7;
  CopyRecord(*file.bank, record);
  EXPECT_EQ(Shown(record.AnswerA), "\na\n");
  EXPECT_EQ(Shown(record.QuestionLine1), "\nKrótko\n");
  EXPECT_EQ(record.CorrectAnswerCode, 10);
}

TEST(QuestionFile, AnswerCodeNamesTheRightAnswer) {
  struct Case {
    std::string line;
    LONG code;
    int answer;  // -1: none, every choice is wrong
  };
  const Case cases[] = {
      {"1000", 1000, 0}, {"100", 100, 1},   {"10", 10, 2},      {"1", 1, 3},     {"1000 100", 1000, 0}, {"10\r", 10, 2},
      {"+1", 1, 3},      {"0100x", 100, 1}, {" \t100", 100, 1}, {"", 0, -1},     {"0", 0, -1},          {"2", 2, -1},
      {"-1", -1, -1},    {"x1000", 0, -1},  {"+", 0, -1},       {"1 000", 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("code line '" + c.line + "'");
    // The record before leaves a longer code line in the field; its bytes
    // must not count.
    const HeldFile file(Record(0, "+1000x") + Record(1, c.line));
    QuestionRecordData record{};
    file.bank->CurrentRecordLine = 0;
    CopyRecord(*file.bank, record);
    file.bank->CurrentRecordLine = 7;
    CopyRecord(*file.bank, record);
    EXPECT_EQ(record.CorrectAnswerCode, c.code);
    EXPECT_EQ(AnswerIndex(record.CorrectAnswerCode), c.answer);
  }
}

TEST(QuestionFile, AnswerCodeReadsOnlyItsOwnBytes) {
  const UBYTE digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '9', '9', '9', '9'};
  EXPECT_EQ(ParseAnswerCode(digits, 4), 1234);
  EXPECT_EQ(ParseAnswerCode(digits, 0), 0);
  EXPECT_EQ(ParseAnswerCode(digits, LONG(sizeof digits)), 0x7FFFFFFF);  // saturates, never overflows
  // An over-long code line is cut at its field.
  const HeldFile file(Record(0, "12345678901234"));
  EXPECT_EQ(Fetched(file, 0).CorrectAnswerCode, 1234567);
}

TEST(QuestionDraw, TwelveRecordsComeFromShrinkingRangesWithoutRepeats) {
  const HeldFile file(Records(12));
  std::set<LONG> firstDraws;
  for (ULONG seed = 1; seed <= 3000; ++seed) {
    SeedRandom(seed);
    file.bank->QuestionCount = file.bank->RecordCount;
    std::fill(std::begin(file.bank->DrawnLines), std::end(file.bank->DrawnLines), -1);
    std::set<LONG> drawn;
    for (LONG k = 1; k <= 4; ++k) {
      DrawRecord(*file.bank, NextRandom);
      const LONG record = file.bank->CurrentRecordLine / 7;
      ASSERT_EQ(file.bank->CurrentRecordLine % 7, 0);
      ASSERT_GE(record, 0);
      ASSERT_LE(record, 11 - 2 * k) << "draw " << k << ", seed " << seed;  // 0–9, 0–7, 0–5, 0–3
      ASSERT_TRUE(drawn.insert(record).second) << "seed " << seed;
      EXPECT_EQ(file.bank->DrawnLines[k - 1], file.bank->CurrentRecordLine);
      if (k == 1) firstDraws.insert(record);
    }
  }
  EXPECT_EQ(firstDraws, (std::set<LONG>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(QuestionDraw, KnownSeedsDrawKnownRecords) {
  // Worked out by hand from the random source: the count shrinks by two at
  // every draw and a repeat is drawn again.
  struct Case {
    ULONG seed;
    int records;
    LONG expected[4];
  };
  const Case cases[] = {
      {1, 12, {0, 4, 2, 3}},
      {1767225600, 12, {1, 7, 5, 2}},
      {12345, 12, {7, 0, 5, 1}},
      {1, 40, {28, 4, 0, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    const HeldFile file(Records(c.records));
    SeedRandom(c.seed);
    for (const LONG record : c.expected) {
      DrawRecord(*file.bank, NextRandom);
      EXPECT_EQ(file.bank->CurrentRecordLine, 7 * record);
    }
  }
}

TEST(QuestionDraw, ShortOrMissingFilesEndEveryDraw) {
  struct Case {
    const char* what;
    std::string file;
    bool held;  // false: the load failed before a block was held
  };
  const Case cases[] = {
      {"failed load", "", false},
      {"empty file", "", true},
      {"one record", Records(1), true},
      {"two records", Records(2), true},
      {"three records", Records(3), true},
      {"six lines", Lines(6, false), true},
      {"nine records", Records(9), true},
      {"eleven records", Records(11), true},
      {"one record, no last LF", Record(0, "100").substr(0, Record(0, "100").size() - 1), true},
  };
  for (const Case& c : cases) {
    for (ULONG seed = 1; seed <= 200; ++seed) {
      SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
      HeldFile file(c.file);
      if (!c.held) {
        file.bank->TierBuffer = nullptr;
        file.bank->TierBufferSize = 0;
        file.bank->IndexedLines = file.bank->QuestionCount = file.bank->RecordCount = 0;
      }
      SeedRandom(seed);
      std::set<LONG> drawn;
      const LONG records = file.bank->RecordCount;
      for (LONG k = 1; k <= 5; ++k) {
        DrawRecord(*file.bank, NextRandom);
        const LONG line = file.bank->CurrentRecordLine;
        const QuestionRecordData record = Fetched(file, line);
        if (k > records) {
          ASSERT_EQ(line, kNoRecord) << "draw " << k;
          EXPECT_EQ(record.CorrectAnswerCode, 0);
          EXPECT_EQ(AnswerIndex(record.CorrectAnswerCode), -1);
          EXPECT_EQ(DisplayLength(record.QuestionLine1), 0);
          EXPECT_EQ(DisplayLength(record.AnswerD), 0);
          continue;
        }
        ASSERT_EQ(line % 7, 0);
        ASSERT_GE(line, 0);
        ASSERT_LT(line / 7, records);
        ASSERT_TRUE(drawn.insert(line).second) << "draw " << k;
        EXPECT_NE(record.CorrectAnswerCode, 0);
      }
    }
  }
}

TEST(QuestionDraw, TheLastRecordOfAFileWithoutItsLastLineFeedCopiesToTheEnd) {
  const HeldFile file(Records(1) + "Ostatnie\n\na\nb\nc\nd\n100");
  EXPECT_EQ(file.bank->RecordCount, 2);
  const QuestionRecordData record = Fetched(file, 7);
  EXPECT_EQ(Shown(record.QuestionLine1), "\nOstatnie\n");
  EXPECT_EQ(record.CorrectAnswerCode, 100);
}

TEST(QuestionDraw, RecordsOutsideTheIndexGiveAnEmptyRecord) {
  const HeldFile file(Records(2));
  for (const LONG line : {LONG(-1), LONG(3), LONG(14), LONG(700), LONG(1399)}) {
    SCOPED_TRACE(line);
    const QuestionRecordData record = Fetched(file, line);
    EXPECT_EQ(record.CorrectAnswerCode, 0);
    EXPECT_EQ(DisplayLength(record.AnswerA), 0);
  }
}
