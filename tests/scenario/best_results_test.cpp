// The best results screen on the headless host: ten names as a staircase,
// always thirteen bytes each, and back to the menu on a press inside the
// window's edge lines.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/scenario/menu_screens_fixture.h"

namespace menu_screens {
namespace {

// Where row i's text could ink: its own column, from the font's top to
// below the baseline. The boxes of the ten rows do not touch.
struct Box {
  int x0, y0, x1, y1;
};
Box RowBox(int row) {
  const int x = row % 2 == 0 ? 80 : 320, y = 200 + 20 * row;
  return {x, y - 20, row % 2 == 0 ? 319 : 639, y + 6};
}

int RowInk(const BitMap& frame, int row) {
  const Box b = RowBox(row);
  return InkIn(frame, b.x0, b.y0, b.x1, b.y1);
}

// The rightmost inked column in row i's box, or -1.
int RightmostInk(const BitMap& frame, int row) {
  const Box b = RowBox(row);
  for (int x = b.x1; x >= b.x0; --x) {
    if (InkIn(frame, x, b.y0, x, b.y1) > 0) return x;
  }
  return -1;
}

void SetName(int row, const char (&field)[kHighScoreNameSize + 1]) {
  std::memcpy(HighScoreTable.names[row], field, kHighScoreNameSize);
}

TEST_F(MenuScreens, BestResultsDrawTenNamesAsAStaircase) {
  // Rows 1, 4 and 8 have no visible name: their boxes must stay clean,
  // which also shows that no row is drawn in the other column.
  SetName(0, "AB\0           ");
  SetName(1, "BEATA\0        ");
  SetName(2, "AB\0WWWWWWWWWW\0");  // what follows the zero byte is drawn too
  SetName(3, "ADAM\0         ");
  SetName(4, "             W");  // the fourteenth byte is not
  SetName(5, "ZOFIA 2\0      ");
  SetName(6, "W W W W W W W\0");
  SetName(7, "EWA\0\0\0\0\0\0\0\0\0\0\0");
  SetName(8, "             \0");
  SetName(9, "JAN\0          ");
  const ProgramRun run = Run(NextScreen::BestResults, "snap best\nclose\n");
  const BitMap& best = SnapOf(run, "best");

  for (int row = 0; row < 10; ++row) {
    SCOPED_TRACE(testing::Message() << "row " << row);
    const bool visible = row != 4 && row != 8;
    EXPECT_EQ(RowInk(best, row) > 0, visible);
    if (visible) {
      EXPECT_LE(RightmostInk(best, row) - RowBox(row).x0, 13 * 17);
    }
  }
  // Only inside the boxes: the rest of the picture is untouched.
  int total = 0;
  for (int row = 0; row < 10; ++row) total += RowInk(best, row);
  EXPECT_EQ(InkIn(best, 0, 0, 639, 479), total);
  // Thirteen bytes, not the name's length: the same name with other bytes
  // after its zero byte.
  EXPECT_GT(RightmostInk(best, 2), RightmostInk(best, 0) + 100);
  EXPECT_EQ(PixelAt(best, 5, 5), kBestColour);
}

TEST_F(MenuScreens, BestResultsOfTheInitialTableShowOnlyThePicture) {
  const ProgramRun run = Run(NextScreen::BestResults, "snap best\nclose\n");
  EXPECT_EQ(SnapOf(run, "best").Pixels, SolidPicture(kBestColour).Pixels);
}

struct PressCase {
  const char* input;
  bool backToMenu;
};

// Whatever the press, the script then clicks back where it leaves for sure,
// so each run ends on the menu and the snap tells what the first one did.
const PressCase kPressCases[] = {
    {"click 0 100", false},    {"click 100 0", false}, {"click -3 100", false}, {"click 640 100", false},
    {"click 100 480", false},  {"click 1 1", true},    {"click 639 479", true}, {"click 320 240", true},
    {"rclick 320 240", false}, {"key 13", false},      {"key a", false},        {"move 320 240", false},
    {"tick 2", false},
};

TEST_F(MenuScreens, BestResultsLeaveOnAPressInsideTheEdgeLines) {
  for (const PressCase& c : kPressCases) {
    SCOPED_TRACE(c.input);
    Reset();
    const ProgramRun run = Run(NextScreen::BestResults, std::string(c.input) + "\nsnap after\nclose\n");
    EXPECT_EQ(PixelAt(SnapOf(run, "after"), 5, 5), c.backToMenu ? kMenuColour : kBestColour);
  }
}

}  // namespace
}  // namespace menu_screens
