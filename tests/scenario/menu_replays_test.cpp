// The replay scripts of tests/replays run through drabina-replay, a process
// of their own each, as a player's session would: its exit status, its
// output and the snaps it writes. Two runs in one drawer show the table
// saved at shutdown and read back at the next start, which no run inside
// the test's process can show.
#include <gtest/gtest.h>

#include "tests/scenario/menu_screens_fixture.h"

namespace menu_screens {
namespace {

ToolRun RunReplay(const TestDrawer& drawer, const std::string& script, const std::string& options = "") {
  return RunTool(std::string("'") + DRABINA_REPLAY + "' " + options + " --progdir '" + drawer.Path().string() +
                 "' --snap-dir '" + drawer.Path().string() + "' '" + DRABINA_SOURCE_DIR + "/tests/replays/" + script +
                 "'");
}

BitMap SnapFile(const TestDrawer& drawer, const std::string& name) {
  auto bitmap = png_file::Read(drawer.Path() / (name + ".png"));
  EXPECT_TRUE(bitmap.has_value()) << "no snap " << name;
  return bitmap.value_or(SolidPicture(0));
}

// The intro's pictures are not in the test drawer.
const std::string kIntroMessages =
    "Wystąpił błąd podczas wczytywania rysunku PROGDIR:grafika/vornel.jpg"
    "Wystąpił błąd podczas wczytywania rysunku PROGDIR:grafika/quillmarsh.jpg"
    "Wystąpił błąd podczas wczytywania rysunku PROGDIR:grafika/tytulowa.jpg";

class MenuReplays : public testing::Test {
 protected:
  void SetUp() override {
    FillDrawer(drawer_);
    FillQuestions(drawer_);
  }
  TestDrawer drawer_;
};

// Run one wins a game and quits; run two, a new process in the same drawer,
// shows the winner on the best results screen.
TEST_F(MenuReplays, TableSavedAtShutdownIsReadBackAtTheNextStart) {
  const ToolRun won = RunReplay(drawer_, "won-game.replay");
  EXPECT_EQ(won.status, 0);
  EXPECT_EQ(won.output, kIntroMessages);
  EXPECT_EQ(PixelAt(SnapFile(drawer_, "prize"), 5, 5), kEndColour);
  std::string file = "ZOFIA\n12\n";
  for (int row = 1; row < 10; ++row) file += "             \n0\n";
  EXPECT_EQ(drawer_.Read("higscore.dat"), file);

  const ToolRun shown = RunReplay(drawer_, "best-results.replay");
  EXPECT_EQ(shown.status, 0);
  EXPECT_EQ(shown.output, kIntroMessages);
  const BitMap best = SnapFile(drawer_, "best-results");
  EXPECT_GT(InkIn(best, 80, 180, 319, 206), 0);  // row 0
  EXPECT_EQ(InkIn(best, 0, 0, 639, 479), InkIn(best, 80, 180, 319, 206));
  EXPECT_EQ(drawer_.Read("higscore.dat"), file);
}

// The same game with keys alone under --keyboard: the same table, the same
// prize and best results as the mouse gives; without the option the menu
// takes no key and the script runs out there.
TEST_F(MenuReplays, KeysAlonePlayAWholeGameOnlyWithTheOption) {
  const ToolRun keys = RunReplay(drawer_, "keyboard-game.replay", "--keyboard");
  EXPECT_EQ(keys.status, 0);
  EXPECT_EQ(keys.output, kIntroMessages);
  std::string file = "ZOFIA\n12\n";
  for (int row = 1; row < 10; ++row) file += "             \n0\n";
  EXPECT_EQ(drawer_.Read("higscore.dat"), file);
  const BitMap helps = SnapFile(drawer_, "helps"), prize = SnapFile(drawer_, "prize"),
               best = SnapFile(drawer_, "best-results");
  EXPECT_GT(InkIn(helps, 440, 140, 600, 260), 0) << "the audience's box";
  EXPECT_GT(InkIn(best, 80, 180, 319, 206), 0) << "the winner on row 0";

  TestDrawer mouse;
  FillDrawer(mouse);
  FillQuestions(mouse);
  EXPECT_EQ(RunReplay(mouse, "won-game.replay").status, 0);
  EXPECT_TRUE(SnapFile(mouse, "prize").Pixels == prize.Pixels) << "the prize differs from the mouse's";
  EXPECT_EQ(RunReplay(mouse, "best-results.replay").status, 0);
  EXPECT_TRUE(SnapFile(mouse, "best-results").Pixels == best.Pixels) << "the best results differ from the mouse's";

  TestDrawer without;
  FillDrawer(without);
  FillQuestions(without);
  const ToolRun ignored = RunReplay(without, "keyboard-game.replay");
  EXPECT_EQ(ignored.status, 3) << "the script ran out on the menu";
  EXPECT_EQ(PixelAt(SnapFile(without, "prize"), 5, 5), kMenuColour) << "the menu, not a prize";
  EXPECT_FALSE(without.Has("higscore.dat")) << "nothing ended the program";
}

// A name typed on past its end: the keys after the twelfth answer nothing,
// and the first question is answered by the key pressed after a pause.
TEST_F(MenuReplays, KeysTypedOnPastTheNameAnswerNothing) {
  const ToolRun run = RunReplay(drawer_, "keyboard-long-name.replay", "--keyboard");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, kIntroMessages);
  EXPECT_EQ(PixelAt(SnapFile(drawer_, "first-question"), 5, 5), kGameColour) << "the game, not its end";
  std::string file;
  for (int row = 1; row < 10; ++row) file += "             \n0\n";
  EXPECT_EQ(drawer_.Read("higscore.dat"), file + "ALEKSANDRAK\n0\n") << "no question answered before B";
}

}  // namespace
}  // namespace menu_screens
