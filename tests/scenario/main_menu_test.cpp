// The main menu on the headless host: the light under the pointer, the
// buttons, queued input, and every way out giving back the button sheet.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/scenario/menu_screens_fixture.h"

namespace menu_screens {
namespace {

// Well inside each button's hit rectangle.
Point Centre(int button) {
  const layout::Button& b = layout::kButtons[button];
  return {300, (b.hitTop + b.hitBottom) / 2};
}

std::string Move(Point p) { return "move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; }

constexpr int kStays = -1;  // the button lit before stays lit

struct PointerCase {
  int x, y;
  int lit;  // the button lit afterwards, or kStays
};

// Button 1 is lit before each pointer position.
constexpr PointerCase kPointerCases[] = {
    {131, 160, kStays}, {132, 290, 2},      {427, 290, 2},      {428, 290, kStays}, {131, 290, kStays},
    {300, 192, kStays}, {300, 193, kStays}, {300, 194, 1},      {300, 259, 1},      {300, 260, kStays},
    {300, 261, kStays}, {300, 262, 2},      {300, 316, 2},      {300, 317, kStays}, {300, 318, kStays},
    {300, 319, 3},      {300, 384, 3},      {300, 385, kStays}, {300, 386, kStays}, {300, 387, 4},
    {300, 456, 4},      {300, 457, kStays}, {300, 131, kStays}, {600, 40, kStays},  {-5, -5, kStays},
};

TEST_F(MenuScreens, LightFollowsThePointerOnlyInsideTheHitRectangles) {
  std::ostringstream script;
  for (std::size_t i = 0; i < std::size(kPointerCases); ++i) {
    script << Move(Centre(0)) << Move({kPointerCases[i].x, kPointerCases[i].y}) << "snap case" << i << "\n";
  }
  script << "close\n";
  const ProgramRun run = Run(NextScreen::MainMenu, script.str());

  for (std::size_t i = 0; i < std::size(kPointerCases); ++i) {
    const PointerCase& c = kPointerCases[i];
    SCOPED_TRACE(testing::Message() << "pointer at (" << c.x << ", " << c.y << ")");
    const int lit = c.lit == kStays ? 0 : c.lit;
    const BitMap& frame = SnapOf(run, "case" + std::to_string(i));
    for (int button = 0; button < int(std::size(layout::kButtons)); ++button) {
      EXPECT_TRUE(ShowsImage(frame, button, button == lit));
    }
  }
}

// From any button to any other the new light is copied first and the old
// button's normal image after it, so where their rectangles overlap the old
// button's image is on top.
TEST_F(MenuScreens, MovingBetweenButtonsCopiesTheNewLightThenTheOldNormalImage) {
  std::ostringstream script;
  for (int from = 0; from < 5; ++from) {
    for (int to = 0; to < 5; ++to) {
      if (from != to) script << Move(Centre(from)) << Move(Centre(to)) << "snap from" << from << "to" << to << "\n";
    }
  }
  script << "close\n";
  const ProgramRun run = Run(NextScreen::MainMenu, script.str());

  for (int from = 0; from < 5; ++from) {
    for (int to = 0; to < 5; ++to) {
      if (from == to) continue;
      SCOPED_TRACE(testing::Message() << "from button " << from + 1 << " to button " << to + 1);
      const BitMap& frame = SnapOf(run, "from" + std::to_string(from) + "to" + std::to_string(to));
      const int oldTop = layout::kButtons[from].drawnY, oldBottom = oldTop + layout::kImageHeight - 1;
      const int newTop = layout::kButtons[to].drawnY, newBottom = newTop + layout::kImageHeight - 1;
      EXPECT_TRUE(ShowsImage(frame, from, false, {oldTop, oldBottom}));
      if (newTop < oldTop) {
        EXPECT_TRUE(ShowsImage(frame, to, true, {newTop, std::min(newBottom, oldTop - 1)}));
      }
      if (newBottom > oldBottom) {
        EXPECT_TRUE(ShowsImage(frame, to, true, {std::max(newTop, oldBottom + 1), newBottom}));
      }
    }
  }
}

TEST_F(MenuScreens, LightStaysOnWhenThePointerLeavesTheButtons) {
  const ProgramRun run =
      Run(NextScreen::MainMenu, Move(Centre(3)) + "move 600 40\ntick 3\nmove 300 193\nsnap left\nclose\n");
  const BitMap& frame = SnapOf(run, "left");
  for (int button = 0; button < 5; ++button) EXPECT_TRUE(ShowsImage(frame, button, button == 3));
}

enum class Shown { Menu, NameEntry, BestResults, Information, Ended };

struct PressCase {
  const char* input;
  Shown shown;
};

const PressCase kPressCases[] = {
    {"click 300 160", Shown::NameEntry},
    {"click 132 132", Shown::NameEntry},
    {"click 427 191", Shown::NameEntry},
    {"click 131 160", Shown::Menu},
    {"click 428 160", Shown::Menu},
    {"click 300 193", Shown::Menu},  // between buttons 1 and 2
    {"click 300 220", Shown::Menu},  // the second button does nothing
    {"click 300 457", Shown::Menu},
    {"click 300 290", Shown::BestResults},
    {"click 300 350", Shown::Information},
    {"click 300 420", Shown::Ended},
    {"rclick 300 160\nkey a\nkey 13\ntick\nmove 300 420", Shown::Menu},
};

ULONG ColourOf(Shown shown) {
  switch (shown) {
    case Shown::NameEntry: return kNameColour;
    case Shown::BestResults: return kBestColour;
    case Shown::Information: return kInfoColour;
    default: return kMenuColour;
  }
}

TEST_F(MenuScreens, PressesActOnTheFourWorkingButtonsOnly) {
  for (const PressCase& c : kPressCases) {
    SCOPED_TRACE(c.input);
    Reset();
    HalveUsed = FriendUsed = AudienceUsed = 1;
    // The information picture is snapped during its pause, the others when
    // the screen they led to waits.
    const ProgramRun run = Run(NextScreen::MainMenu, std::string(c.input) + "\nsnap after\nclose\n");
    if (c.shown == Shown::Ended) {
      EXPECT_TRUE(run.snaps.empty());
      EXPECT_TRUE(drawer_.Has("higscore.dat"));
    } else {
      EXPECT_EQ(PixelAt(SnapOf(run, "after"), 5, 5), ColourOf(c.shown));
    }
    const WORD cleared = c.shown == Shown::NameEntry ? 0 : 1;
    EXPECT_EQ(HalveUsed, cleared);
    EXPECT_EQ(FriendUsed, cleared);
    EXPECT_EQ(AudienceUsed, cleared);
    EXPECT_EQ(run.output, "");
  }
}

TEST_F(MenuScreens, InformationShowsItsPictureForSixSecondsThenTheMenuAnew) {
  const ProgramRun run = Run(NextScreen::MainMenu, "click 300 350\nsnap info\ntick\nsnap menu\nclose\n");
  EXPECT_EQ(PixelAt(SnapOf(run, "info"), 5, 5), kInfoColour);
  EXPECT_EQ(run.elapsedTicks, 300 + 5);  // and the tick, a tenth of a second
  // Anew: the background redrawn, and the button release that waited
  // meanwhile runs a pass that lights the button still under the pointer.
  const BitMap& menu = SnapOf(run, "menu");
  EXPECT_EQ(PixelAt(menu, 5, 5), kMenuColour);
  for (int button = 0; button < 5; ++button) EXPECT_TRUE(ShowsImage(menu, button, button == 3));
}

// A press that waited while the program paused acts where the pointer is
// when the menu takes it, not where the press was made.
TEST_F(MenuScreens, PressDuringTheIntroActsAtThePointerOfItsHandling) {
  const ProgramRun run = RunWithIntro(
      "during-pause click 300 420\n"  // quit, where it was made
      "during-pause move 300 290\n"   // best results, where it is handled
      "tick\nsnap after\nclose\n");
  EXPECT_EQ(PixelAt(SnapOf(run, "after"), 5, 5), kBestColour);
}

TEST_F(MenuScreens, PressDuringTheInformationPictureIsHandledByTheMenuAnew) {
  const ProgramRun run =
      Run(NextScreen::MainMenu, "click 300 350\nduring-pause click 300 290\ntick\nsnap after\nclose\n");
  EXPECT_EQ(PixelAt(SnapOf(run, "after"), 5, 5), kBestColour);
}

TEST_F(MenuScreens, SecondVisitRedrawsEveryButtonNormal) {
  const ProgramRun run =
      Run(NextScreen::MainMenu, Move(Centre(2)) + "snap lit\nclick 300 290\nclick 600 40\nsnap again\nclose\n");
  EXPECT_TRUE(ShowsImage(SnapOf(run, "lit"), 2, true));
  const BitMap& again = SnapOf(run, "again");
  EXPECT_EQ(PixelAt(again, 5, 5), kMenuColour);
  for (int button = 0; button < 5; ++button) EXPECT_TRUE(ShowsImage(again, button, false));
}

TEST_F(MenuScreens, ButtonSheetThatCannotBeLoadedEndsTheProgram) {
  std::filesystem::remove(drawer_.Path() / "grafika" / "menu_wcisniete.jpg");
  std::filesystem::remove(drawer_.Path() / "grafika" / "menu.jpg");
  const ProgramRun run = Run(NextScreen::MainMenu, "");
  EXPECT_EQ(run.output, AmigaPL("Wystąpił błąd podczas wczytywania rysunku PROGDIR:grafika/menu.jpg"
                                "Wystąpił błąd podczas wczytywania rysunku!\n"));
  EXPECT_TRUE(drawer_.Has("higscore.dat"));
}

// Every screen ends the program on the close gadget, saving the table and
// giving back all it holds.
struct CloseCase {
  const char* where;
  const char* script;
};

const CloseCase kCloseCases[] = {
    {"menu, nothing lit", "close\n"},
    {"menu, a button lit", "move 300 160\nclose\n"},
    {"after the information picture", "click 300 350\nduring-pause close\n"},
    {"name entry", "click 300 160\nkey a\nclose\n"},
    {"best results", "click 300 290\nclose\n"},
};

TEST_F(MenuScreens, CloseGadgetEndsTheProgramFromEveryMenuScreen) {
  for (const CloseCase& c : kCloseCases) {
    SCOPED_TRACE(c.where);
    Reset();
    const ProgramRun run = Run(NextScreen::MainMenu, c.script);
    EXPECT_EQ(drawer_.Read("higscore.dat"), HighScoreText(InitialHighScoreTable()));
    EXPECT_EQ(run.output, "");
  }
}

}  // namespace
}  // namespace menu_screens
