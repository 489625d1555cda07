// Several games in one run, through the menu and the name entry: each game
// starts with its lifelines free and its player's name, the table gathers
// the results, won and lost, the best results screen shows them, and
// shutdown writes them. (A table read back by the next process:
// MenuReplays.)
#include <gtest/gtest.h>

#include "records/high_scores.h"
#include "tests/scenario/game_fixture.h"
#include "tests/support/fresh_program.h"

using namespace game_scenes;

namespace {

constexpr Click kNewGame = {300, 160};

std::string NewGame(const std::string& name) {
  std::string script = ClickLine(kNewGame);
  // Name entry takes lowercase letters as capitals, and Ctrl-B as a space.
  for (const char c : name) {
    if (c == ' ') script += "key 2\n";
    if (c >= '0' && c <= '9') script += "key " + std::to_string(int(c)) + "\n";
    if (c >= 'A' && c <= 'Z') script += std::string("key ") + char(c - 'A' + 'a') + "\n";
  }
  return script + "key 13\n";
}

// Right answers up to `level`, then a wrong one, then a click on the end screen.
std::string Lose(int level, int from = 0) {
  std::string script;
  for (int l = from; l < level; ++l) script += RightClick(l);
  return script + WrongClick(level) + "click 320 240\n";
}

// Twelve right answers; the end screen is snapped before the click that leaves it.
std::string Win(const std::string& snap) {
  std::string script;
  for (int l = 0; l < 12; ++l) script += RightClick(l);
  return script + "snap " + snap + "\nclick 320 240\n";
}

// The white pixels in the place of a row of the best results.
int RowInk(const BitMap& best, int row) {
  const int x = row % 2 == 0 ? 80 : 320, baseline = 200 + 20 * row;
  int ink = 0;
  for (int y = baseline - 20; y <= baseline + 6; ++y) {
    for (int dx = 0; dx < 240; ++dx) ink += PixelAt(best, x + dx, y) == kWhite;
  }
  return ink;
}

}  // namespace

TEST(GameSeries, EachGameStartsAfreshAndTheTableGathersTheResults) {
  TestDrawer drawer;
  FillDrawer(drawer);
  for (const char* picture : {"menu.jpg", "menu_wcisniete.jpg", "imie.jpg", "najlepsze_wyniki.jpg"}) {
    png_file::Write(drawer.Path() / "grafika" / picture, SolidPicture(0xFF102030));
  }
  const std::string script = NewGame("ANNA") + "snap first\n" + ClickLine(kHalveClick) + ClickLine(kAudienceClick) +
                             Lose(5) +                                                        //
                             NewGame("BOLEK 2") + "snap second\n" + ClickLine(kHalveClick) +  //
                             RightClick(0) + "snap second1\n" + Lose(2, 1) +                  //
                             NewGame("CELINA") + Win("won") +                                 //
                             NewGame("DAREK") + Lose(5) + "click 300 290\nsnap best\nclose\n";
  FreshProgram();
  const ProgramRun run = RunFromScreen(drawer, NextScreen::MainMenu, script);
  ASSERT_FALSE(run.scriptRanOut) << "the program waited for more input";
  EXPECT_EQ(run.returnCode, 0);
  EXPECT_EQ(run.held, platform::LiveCounts{});
  EXPECT_EQ(run.output, "");

  EXPECT_TRUE(RecordShown(SnapOf(run, "first"), {.level = 0, .name = "ANNA"}).has_value());
  // The lifelines of the first game are free again in the second.
  EXPECT_TRUE(RecordShown(SnapOf(run, "second"), {.level = 0, .name = "BOLEK 2"}).has_value());
  EXPECT_TRUE(RecordShown(SnapOf(run, "second1"), {.level = 1, .halveUsed = true, .name = "BOLEK 2"}).has_value());

  EXPECT_EQ(PixelAt(SnapOf(run, "won"), 5, 5), kEndColour);

  // The won game goes to the top; DAREK ties with ANNA and goes below her,
  // with nothing of the longer name typed before his.
  std::string expected = "CELINA\n12\nANNA\n5\nDAREK\n5\nBOLEK 2\n2\n";
  for (int row = 4; row < kHighScoreRows; ++row) expected += "             \n0\n";
  EXPECT_EQ(drawer.Read("higscore.dat"), expected);

  // The four names are on the best results, and nothing else is.
  const BitMap& best = SnapOf(run, "best");
  int rowsInk = 0;
  for (int row = 0; row < 4; ++row) {
    EXPECT_GT(RowInk(best, row), 0) << "row " << row;
    rowsInk += RowInk(best, row);
  }
  int allInk = 0;
  for (const ULONG pixel : best.Pixels) allInk += pixel == kWhite;
  EXPECT_EQ(allInk, rowsInk);
}
