// What the headless host presents, as the SDL host would: only what drawing
// changed, and nothing while a screen sits idle.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/scenario/menu_screens_fixture.h"

namespace menu_screens {
namespace {

bool Inside(const DamageRect& inner, const DamageRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// Every pixel that differs between the two snaps lies in a presented
// rectangle: nothing changed stays unshown.
testing::AssertionResult ShowsEveryChange(const BitMap& before, const BitMap& after,
                                          const std::vector<DamageRect>& present) {
  for (int y = 0; y < after.Height; ++y) {
    for (int x = 0; x < after.Width; ++x) {
      if (PixelAt(before, x, y) == PixelAt(after, x, y)) continue;
      const bool shown = std::any_of(present.begin(), present.end(), [&](const DamageRect& r) {
        return Inside({x, y, 1, 1}, r);
      });
      if (!shown) return testing::AssertionFailure() << "(" << x << ", " << y << ") changed but was not presented";
    }
  }
  return testing::AssertionSuccess();
}

std::vector<DamageRect> Sorted(std::vector<DamageRect> rects) {
  std::sort(rects.begin(), rects.end(), [](const DamageRect& a, const DamageRect& b) { return a.y < b.y; });
  return rects;
}

std::string Hover(int button) {
  const layout::Button& b = layout::kButtons[std::size_t(button)];
  return "move 300 " + std::to_string((b.hitTop + b.hitBottom) / 2) + "\n";
}

DamageRect Drawn(int button) {
  return {layout::kDrawnX, layout::kButtons[std::size_t(button)].drawnY, layout::kImageWidth, layout::kImageHeight};
}

constexpr DamageRect kWholeFrame{0, 0, 640, 480};

}  // namespace

// The menu's passes copy the lit button again about ten times a second,
// and other screens redraw nothing; either way an idle screen shows nothing
// new however long it sits.
TEST_F(MenuScreens, IdleScreensPresentNothingMore) {
  struct Case {
    const char* what;
    NextScreen screen;
    std::string before;  // the input that sets the screen up
  };
  const Case cases[] = {
      {"the menu, pointer on a button", NextScreen::MainMenu, Hover(2)},
      {"the menu, pointer off the buttons", NextScreen::MainMenu, "move 600 40\n"},
      {"name entry with a name begun", NextScreen::NameEntry, "key a\n"},
      {"a question", NextScreen::Game, ""},
      {"the end of a game", NextScreen::Game, "click 400 400\n"},
      {"the best results", NextScreen::BestResults, ""},
  };
  FillQuestions(drawer_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    const ProgramRun briefly = Run(c.screen, c.before + "tick\nclose\n");
    Reset();
    const ProgramRun long_ = Run(c.screen, c.before + "tick 100\nclose\n");
    ASSERT_FALSE(briefly.presents.empty());
    EXPECT_EQ(briefly.presents.front(), std::vector<DamageRect>{kWholeFrame});
    EXPECT_EQ(long_.presented, briefly.presented);
  }
}

// Moving from one button to another presents the two buttons' rectangles,
// one when they overlap, and nothing else.
TEST_F(MenuScreens, HoverPresentsOnlyTheTwoButtons) {
  struct Case {
    int from, to;
    std::vector<DamageRect> presented;
  };
  const Case cases[] = {
      {0, 1, {{layout::kDrawnX, 128, layout::kImageWidth, 192 + 72 - 128}}},
      {3, 2, {{layout::kDrawnX, 260, layout::kImageWidth, 317 + 72 - 260}}},
      {1, 4, {Drawn(1), Drawn(4)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from + 1 << " to " << c.to + 1);
    const ProgramRun run =
        Run(NextScreen::MainMenu, Hover(c.from) + "snap before\n" + Hover(c.to) + "snap after\nclose\n");
    // The first frame, the first light, the move.
    ASSERT_EQ(run.presents.size(), 3u);
    EXPECT_EQ(run.presents[0], std::vector<DamageRect>{kWholeFrame});
    EXPECT_EQ(Sorted(run.presents[2]), c.presented);
    EXPECT_TRUE(ShowsEveryChange(SnapOf(run, "before"), SnapOf(run, "after"), run.presents[2]));
  }
}

// A new question is one present of what its texts changed, whatever the
// background copy under them rewrote to the same pixels.
TEST_F(MenuScreens, NewQuestionPresentsOnce) {
  FillQuestions(drawer_);
  const ProgramRun run = Run(NextScreen::Game, "snap first\nclick 100 400\nsnap second\nclose\n");
  ASSERT_EQ(run.presents.size(), 2u);
  EXPECT_EQ(run.presents[0], std::vector<DamageRect>{kWholeFrame});
  EXPECT_TRUE(ShowsEveryChange(SnapOf(run, "first"), SnapOf(run, "second"), run.presents[1]));
  for (const DamageRect& rect : run.presents[1]) EXPECT_TRUE(Inside(rect, kWholeFrame));
}

// A typed character presents its own cell of the name field; Backspace
// presents the box its two spaces paint, which reaches a pixel into the
// empty cell after.
TEST_F(MenuScreens, NameEntryPresentsOnlyTheCellTyped) {
  struct Case {
    std::string before;
    std::string key;
    int cell;
    int width;
  };
  const Case cases[] = {
      {"", "key a", 0, 15},
      {"key a\nkey b\nkey c\nkey d\n", "key e", 4, 15},
      {"key a\nkey b\nkey c\n", "key 8", 2, 16},
  };
  constexpr int kBaseline = 322;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Reset();
    const ProgramRun run = Run(NextScreen::NameEntry, c.before + "snap before\n" + c.key + "\nsnap after\nclose\n");
    ASSERT_FALSE(run.presents.empty());
    const DamageRect cell{200 + 15 * c.cell, kBaseline - 20, c.width, 27};
    ASSERT_EQ(run.presents.back().size(), 1u);
    const DamageRect& shown = run.presents.back().front();
    EXPECT_TRUE(Inside(shown, cell)) << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
    EXPECT_TRUE(ShowsEveryChange(SnapOf(run, "before"), SnapOf(run, "after"), run.presents.back()));
  }
}

}  // namespace menu_screens
