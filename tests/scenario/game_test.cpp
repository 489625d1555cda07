// Whole games on the headless host with the fixture questions: the screen
// of every question, the tiers, the ends of a game, the prize and the table.
#include <gtest/gtest.h>

#include <set>

#include "records/high_scores.h"
#include "tests/scenario/game_fixture.h"

using namespace game_scenes;

namespace {

// A table text as the program writes it, from best-first rows.
std::string TableText(std::initializer_list<std::pair<std::string, LONG>> rows) {
  // Rows that the caller leaves out keep what InitialHighScoreTable put there, so a test names
  // just the top rows it cares about. A name must fit its row, and the list may not be longer than
  // the table.
  HighScoreTableData table = InitialHighScoreTable();
  int row = 0;
  for (const auto& [name, score] : rows) {
    // The whole name is zeroed first, or the initial row's blanks would trail a shorter name. An
    // empty name therefore gives an empty line in the file, unlike an initial row's thirteen
    // blanks.
    std::fill(std::begin(table.names[row]), std::end(table.names[row]), 0);
    std::copy(name.begin(), name.end(), table.names[row]);
    table.scores[row++] = score;
  }
  return HighScoreText(table);
}

class Game : public ScriptedGames {};

}  // namespace

TEST_F(Game, WonGameAsksTwelveDifferentQuestionsTierByTierAndPaysTheTopPrize) {
  std::string script;
  for (int level = 0; level < 12; ++level) script += "snap q" + std::to_string(level) + "\n" + RightClick(level);
  script += "snap end\nclose\n";
  for (const std::int64_t clock : {host::HeadlessHost::kDefaultClock, std::int64_t(1700000000), std::int64_t(42)}) {
    SCOPED_TRACE("clock " + std::to_string(clock));
    const ProgramRun run = Play(script, clock);
    std::set<int> asked[3];
    for (int level = 0; level < 12; ++level) {
      SCOPED_TRACE("question " + std::to_string(level + 1));
      const auto record = RecordShown(SnapOf(run, "q" + std::to_string(level)), {.level = level});
      ASSERT_TRUE(record.has_value()) << "the screen shows no record of the tier's file with this level's markers";
      const int k = level % 4 + 1;  // the k-th question of its tier
      EXPECT_LE(*record, 11 - 2 * k) << "drawn from records 0-9, 0-7, 0-5, 0-3";
      EXPECT_TRUE(asked[level / 4].insert(*record).second) << "record " << *record << " asked twice";
    }
    EXPECT_EQ(Difference(SnapOf(run, "end"), PaintEnd("10000000 zł").Bitmap()), "");
    EXPECT_EQ(drawer_.Read("higscore.dat"), TableText({{"", 12}}));
    drawer_.Write("higscore.dat", "");
    std::filesystem::remove(drawer_.Path() / "higscore.dat");
  }
}

// A right answer is followed by the next question at once, also where the
// next tier's file is loaded: the clock does not move on between them.
TEST_F(Game, RightAnswerDrawsTheNextQuestionWithoutAPause) {
  std::string script;
  // Here the snap follows the click with nothing between, so it catches what the program shows as
  // soon as it waits again. The clicks on levels 3 and 7 are those that move to another tier's
  // file.
  for (int level = 0; level < 11; ++level) script += RightClick(level) + "snap q" + std::to_string(level + 1) + "\n";
  script += "close\n";
  const ProgramRun run = Play(script);
  EXPECT_EQ(run.elapsedTicks, 0);
  for (int level = 1; level < 12; ++level) {
    EXPECT_TRUE(RecordShown(SnapOf(run, "q" + std::to_string(level)), {.level = level}).has_value())
        << "question " << level + 1 << " is not on the screen when the program next waits";
  }
}

TEST_F(Game, LostGamesEndWithTheirPrizeAndScore) {
  struct Case {
    int rightAnswers;
    const char* prize;
  };
  const Case cases[] = {{0, "0 zł"}, {4, "1000 zł"}, {8, "25000 zł"}, {11, "25000 zł"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rightAnswers);
    std::filesystem::remove(drawer_.Path() / "higscore.dat");
    std::string script;
    for (int level = 0; level < c.rightAnswers; ++level) script += RightClick(level);
    script += "snap last\n" + WrongClick(c.rightAnswers) + "snap end\n";
    script += "key 13\nclick 320 0\nclose\n";  // neither a key nor a click on the top row leaves
    const ProgramRun run = Play(script);
    EXPECT_TRUE(RecordShown(SnapOf(run, "last"), {.level = c.rightAnswers}).has_value());
    EXPECT_EQ(Difference(SnapOf(run, "end"), PaintEnd(c.prize).Bitmap()), "");
    // On a fresh table a score of 0 ties with row 9 and takes its place.
    const std::string expected = c.rightAnswers == 0 ? TableText({{"             ", 0},
                                                                  {"             ", 0},
                                                                  {"             ", 0},
                                                                  {"             ", 0},
                                                                  {"             ", 0},
                                                                  {"             ", 0},
                                                                  {"             ", 0},
                                                                  {"             ", 0},
                                                                  {"             ", 0},
                                                                  {"", 0}})
                                                     : TableText({{"", c.rightAnswers}});
    EXPECT_EQ(drawer_.Read("higscore.dat"), expected);
  }
}

TEST_F(Game, AResultThatEntersTheTableIsStoredOnTheEndScreen) {
  // The script stops on the end screen, as a program ends that is never
  // shut down: a closed browser tab, a killed process.
  const std::string kept = TableText({{"ANNA", 9}, {"BOLEK", 7}, {"CELINA", 5}, {"DAREK", 3}, {"EWA", 1}});
  // More than a save writes: a save would show by cutting it off.
  const std::string full =
      TableText({{"A", 5}, {"B", 5}, {"C", 5}, {"D", 5}, {"E", 5}, {"F", 5}, {"G", 5}, {"H", 5}, {"I", 5}, {"J", 5}}) +
      "PONAD\n9\n";
  struct Case {
    const char* what;
    std::string before;
    int rightAnswers;
    std::string after;
  };
  const Case cases[] = {
      {"a result that enters", kept, 4,
       TableText({{"ANNA", 9}, {"BOLEK", 7}, {"CELINA", 5}, {"", 4}, {"DAREK", 3}, {"EWA", 1}})},
      {"a result below the last row", full, 4, full},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    drawer_.Write("higscore.dat", c.before);
    FreshProgram();
    const ProgramRun run = RunFromScreen(drawer_, NextScreen::Game,
                                         RightAnswersUpTo(c.rightAnswers) + WrongClick(c.rightAnswers) + "snap end\n");
    EXPECT_TRUE(run.scriptRanOut);
    EXPECT_EQ(run.snaps.count("end"), 1u) << "the end screen was not reached";
    EXPECT_EQ(drawer_.Read("higscore.dat"), c.after);
  }
}

TEST_F(Game, ClickOutsideTheBoxesOrOtherInputChangesNothing) {
  // The first four clicks are each one pixel outside the first answer's box, which spans x 63-289
  // and y 382-415: left, right, above and below.
  const ProgramRun run = Play(
      "snap before\n"
      "click 62 400\nclick 290 400\nclick 100 381\nclick 100 416\nclick 300 420\nclick 443 40\nclick 628 40\n"
      "rclick 100 400\nmove 100 440\nkey a\ntick 3\n"
      "snap after\nclose\n");
  EXPECT_EQ(Difference(SnapOf(run, "after"), SnapOf(run, "before")), "");
  // Equal snaps alone could both show a wrong screen, so this also pins them to the first
  // question.
  EXPECT_TRUE(RecordShown(SnapOf(run, "after"), {.level = 0}).has_value());
}

// The keys that play under keyboard play are typed keys like any other
// without it: the game screen takes none of them.
TEST_F(Game, KeyboardPlaysKeysDoNothingWithoutItsOption) {
  std::string keys;
  // The list is of int so that the letters turn into their codes: 'a' is written as "key 97", like
  // the plain numbers beside it.
  for (const int code : std::initializer_list<int>{9, 13, 32, 'a', 'b', 'c', 'd', 'A', '1', '2', '3', '4', '5', 't',
                                                   'T', 'p', 'P', 27}) {
    keys += "key " + std::to_string(code) + "\n";
  }
  const ProgramRun run = Play("snap before\n" + keys + "snap after\nclose\n");
  EXPECT_EQ(Difference(SnapOf(run, "after"), SnapOf(run, "before")), "");
  // A question drawn again with the same pixels would pass the comparison above; the count of
  // descriptions gives it away.
  EXPECT_EQ(run.descriptions.size(), 1u) << "the question was described again";
}

TEST_F(Game, AnswerBoxesIncludeTheirEdges) {
  // The corners of each box, right answer first.
  struct Case {
    int level;
    Click corner;
  };
  // Opposite corners fix a box's extent, so two clicks do for B and C. Levels 6 and 7 have no
  // corner of their own and are answered by the loop below with ordinary right clicks.
  const Case cases[] = {{0, {63, 382}},  {1, {289, 415}}, {2, {63, 415}}, {3, {289, 382}},  // A, easy
                        {4, {341, 382}}, {5, {569, 415}},                                   // B, harder
                        {8, {63, 430}},  {9, {289, 465}}};                                  // C, hardest
  std::string script;
  int level = 0;
  for (const Case& c : cases) {
    for (; level < c.level; ++level) script += RightClick(level);
    script += ClickLine(c.corner);
    ++level;
  }
  script += "snap next\nclose\n";
  const ProgramRun run = Play(script);
  // The script holds exactly ten answer clicks, eight on corners and two ordinary. Level 10 is
  // reached only if every one of them counted as right, so one missed corner fails the test.
  EXPECT_TRUE(RecordShown(SnapOf(run, "next"), {.level = 10}).has_value());
}

TEST_F(Game, CloseGadgetReleasesEverythingAndEntersNoResult) {
  // The table is chosen so that a wrongly entered result shows: the second script's 5 would rank
  // among these rows, and even a 0 would replace the blank last row with an empty name.
  const std::string table = TableText({{"ANNA", 9}, {"BOLEK", 7}, {"CELINA", 5}, {"DAREK", 3}, {"EWA", 1}});
  const std::string scripts[] = {
      "close\n",
      RightClick(0) + RightClick(1) + RightClick(2) + RightClick(3) + RightClick(4) + "close\n",
      ClickLine(kHalveClick) + ClickLine(kFriendClick) + ClickLine(kAudienceClick) + "close\n",
  };
  for (const std::string& script : scripts) {
    SCOPED_TRACE(script);
    // Written anew for each script, so that a change made by one run cannot carry over to the
    // next.
    drawer_.Write("higscore.dat", table);
    const ProgramRun run = Play(script);
    EXPECT_EQ(run.held, platform::LiveCounts{}) << "something was not released";
    EXPECT_EQ(drawer_.Read("higscore.dat"), table);
  }
}

TEST_F(Game, QuestionFilesThatFailToLoadAreReportedAndTheGameGoesOn) {
  // With nothing to ask, the question is empty and every answer is wrong.
  struct Case {
    const char* what;
    const char* file;
    const char* bytes;  // nullptr: the file is missing
    int rightAnswers;
    const char* output;
  };
  const Case cases[] = {
      {"easy file missing", "latwe.apl", nullptr, 0, "Nie mogę otworzyć pliku!\n"},
      {"harder file empty", "trudniejsze.apl", "", 4, "Nie mogę zaalokować bufora!\n"},
      {"hardest file of one record", "najtrudniejsze.apl", "Pytanie\n\na\nb\nc\nd\n10\n", 8, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FillDrawer(drawer_);
    std::filesystem::remove(drawer_.Path() / "higscore.dat");
    const auto path = std::filesystem::path("pytania") / c.file;
    if (c.bytes == nullptr) {
      std::filesystem::remove(drawer_.Path() / path);
    } else {
      drawer_.Write(path, c.bytes);
    }
    std::string script;
    for (int level = 0; level < c.rightAnswers; ++level) script += RightClick(level);
    // A one-record file still gives its record (right answer C) once.
    script += std::string(c.rightAnswers == 8 ? RightClick(8) : "") + WrongClick(c.rightAnswers) + "close\n";
    const ProgramRun run = PlayGame(drawer_, script);
    EXPECT_EQ(run.output, AmigaPL(c.output));
    EXPECT_EQ(run.held, platform::LiveCounts{});
    const LONG level = c.rightAnswers == 8 ? 9 : c.rightAnswers;
    EXPECT_EQ(drawer_.Read("higscore.dat").substr(0, 3), level == 0 ? "   " : "\n" + std::to_string(level) + "\n");
  }
}

TEST_F(Game, MissingPictureIsReportedAndTextsAreDrawnOverTheLastScreen) {
  std::filesystem::remove(drawer_.Path() / "grafika/glowny.jpg");
  const ProgramRun run = PlayGame(drawer_, "snap q0\n" + RightClick(0) + "snap q1\nclose\n");
  EXPECT_EQ(run.output, AmigaPL("Wystąpił błąd podczas wczytywania rysunku glowny.jpg!"));
  EXPECT_EQ(run.held, platform::LiveCounts{});
  // Nothing repaints between questions: the first marker stays beside the second.
  const BitMap& q1 = SnapOf(run, "q1");
  int whiteNearRung0 = 0;
  for (int x = 285; x < 300; ++x) {
    for (int y = 240; y <= 257; ++y) whiteNearRung0 += PixelAt(q1, x, y) == kWhite;
  }
  EXPECT_GT(whiteNearRung0, 0);
}
