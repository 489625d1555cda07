// Two games played through the menu in one run: a won game enters the top of
// the table, a lost one takes the last row with a name shorter than the
// first, and the best results screen shows both.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/scenario/menu_screens_fixture.h"

namespace menu_screens {
namespace {

std::string Typed(std::string_view letters) {
  std::string script;
  for (const char c : letters) script += std::string("key ") + c + "\n";
  return script + "key 13\n";
}

std::string Field(std::string_view name) {
  std::string field(name);
  field.resize(kHighScoreNameSize, '\0');
  return field;
}

std::string Row(int row) { return {reinterpret_cast<const char*>(HighScoreTable.names[row]), kHighScoreNameSize}; }

TEST_F(MenuScreens, GamesPlayedFromTheMenuShowOnTheBestResults) {
  FillQuestions(drawer_);
  std::ostringstream script;
  script << "click 300 160\n" << Typed("adamek");
  for (int question = 0; question < 12; ++question) script << "click " << kAnswerA.x << " " << kAnswerA.y << "\n";
  script << "snap won\n"
         << "click 320 240\n"  // the end screen back to the menu
         << "click 300 160\n" << Typed("ewa")
         << "click 400 400\n"  // answer B, wrong
         << "click 320 240\n"
         << "click 300 290\n"
         << "snap best\nclose\n";
  const ProgramRun run = Run(NextScreen::MainMenu, script.str());

  EXPECT_EQ(PixelAt(SnapOf(run, "won"), 5, 5), kEndColour);
  EXPECT_EQ(Row(0), Field("ADAMEK"));
  EXPECT_EQ(HighScoreTable.scores[0], 12);
  // Name entry cleared the first name: nothing of it shows after EWA.
  EXPECT_EQ(Row(9), Field("EWA"));
  EXPECT_EQ(HighScoreTable.scores[9], 0);
  for (int row = 1; row < 9; ++row) EXPECT_EQ(Row(row), Field(std::string(13, ' '))) << "row " << row;

  const BitMap& best = SnapOf(run, "best");
  const int first = InkIn(best, 80, 180, 319, 206), last = InkIn(best, 320, 360, 639, 386);
  EXPECT_GT(first, 0);
  EXPECT_GT(last, 0);
  EXPECT_EQ(InkIn(best, 0, 0, 639, 479), first + last);
  EXPECT_EQ(run.output, "");
}

}  // namespace
}  // namespace menu_screens
