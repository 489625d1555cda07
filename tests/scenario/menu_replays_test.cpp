// The replay scripts of tests/replays run through drabina-replay, a process
// of their own each, as a player's session would: its exit status, its
// output and the snaps it writes. Two runs in one drawer show the table
// saved at shutdown and read back at the next start.
#include <gtest/gtest.h>

#include "tests/scenario/menu_screens_fixture.h"

namespace menu_screens {
namespace {

ToolRun RunReplay(const TestDrawer& drawer, const std::string& script) {
  return RunTool(std::string("'") + DRABINA_REPLAY + "' --progdir '" + drawer.Path().string() + "' --snap-dir '" +
                 drawer.Path().string() + "' '" + DRABINA_SOURCE_DIR + "/tests/replays/" + script + "'");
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

TEST_F(MenuReplays, MenuTour) {
  const ToolRun replay = RunReplay(drawer_, "menu-tour.replay");
  EXPECT_EQ(replay.status, 0);
  EXPECT_EQ(replay.output, kIntroMessages);

  const struct {
    const char* snap;
    ULONG colour;
    int lit;  // -1: no button checked
  } kSnaps[] = {
      {"menu-second", kMenuColour, 1},      {"menu-new-game", kMenuColour, 0},
      {"menu-light-stays", kMenuColour, 2}, {"information", kInfoColour, -1},
      {"best-results", kBestColour, -1},    {"menu-again", kMenuColour, 1},
  };
  for (const auto& s : kSnaps) {
    SCOPED_TRACE(s.snap);
    const BitMap frame = SnapFile(drawer_, s.snap);
    EXPECT_EQ(PixelAt(frame, 5, 5), s.colour);
    if (s.lit < 0) continue;
    for (int button = 0; button < 5; ++button) EXPECT_TRUE(ShowsImage(frame, button, button == s.lit));
  }
  EXPECT_EQ(drawer_.Read("higscore.dat"), HighScoreText(InitialHighScoreTable()));
}

TEST_F(MenuReplays, NameEntry) {
  const ToolRun replay = RunReplay(drawer_, "name-entry.replay");
  EXPECT_EQ(replay.status, 0);
  EXPECT_EQ(replay.output, kIntroMessages);

  const BitMap name = SnapFile(drawer_, "name");
  std::string cells;
  for (int k = 0; k < 11; ++k) cells += InkIn(name, 200 + 15 * k, 302, 214 + 15 * k, 328) > 0 ? '#' : '.';
  EXPECT_EQ(cells, "####.#.....");  // ADAM 7
  // The game shows the name where it draws it.
  const BitMap game = SnapFile(drawer_, "game");
  EXPECT_EQ(PixelAt(game, 5, 5), kGameColour);
  EXPECT_GT(InkIn(game, 32, 26, 200, 52), 0);
}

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

}  // namespace
}  // namespace menu_screens
