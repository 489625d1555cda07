// A drawer for the menu screens' scenarios: the real font, and pictures of
// our own in solid colours, so that every screen can be told from the
// others by one pixel. The button sheet gives each pixel a colour of its own
// position, so a copy from the wrong place, or in the wrong order, shows.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/host/headless/png_file.h"
#include "quiz/lifelines.h"
#include "records/high_scores.h"
#include "screens/name_entry.h"
#include "tests/support/fresh_program.h"
#include "tests/support/picture_colours.h"
#include "tests/support/program_run.h"
#include "tests/support/screen_layout.h"

namespace menu_screens {

// A pixel no other picture has: its colour spells its own position.
constexpr ULONG SheetPixel(int x, int y) { return 0xFF000000 | ULONG(x) << 12 | ULONG(y); }

struct Point {
  int x, y;
};

inline BitMap ButtonSheet() {
  BitMap sheet = SolidPicture(kMenuColour);
  for (int y = 0; y < sheet.Height; ++y) {
    for (int x = 0; x < sheet.Width; ++x) sheet.Pixels[std::size_t(y) * 640 + x] = SheetPixel(x, y);
  }
  return sheet;
}

// The background shows every button in its normal look, pasted top to
// bottom where the buttons are drawn.
inline BitMap MenuBackground() {
  BitMap menu = SolidPicture(kMenuColour);
  for (const layout::Button& button : layout::kButtons) {
    for (int row = 0; row < layout::kImageHeight; ++row) {
      for (int column = 0; column < layout::kImageWidth; ++column) {
        menu.Pixels[std::size_t(button.drawnY + row) * 640 + layout::kDrawnX + column] =
            SheetPixel(layout::kNormalSheetX + column, button.normalSheetY + row);
      }
    }
  }
  return menu;
}

// The rows of a button's drawn rectangle that no neighbour's rectangle
// covers: there its image shows whatever order the copies came in.
struct Rows {
  int first, last;
};
inline Rows OwnRows(int button) {
  const layout::Button& b = layout::kButtons[button];
  Rows rows{b.drawnY, b.drawnY + layout::kImageHeight - 1};
  if (button > 0) rows.first = std::max(rows.first, layout::kButtons[button - 1].drawnY + layout::kImageHeight);
  if (button < int(std::size(layout::kButtons)) - 1)
    rows.last = std::min(rows.last, layout::kButtons[button + 1].drawnY - 1);
  return rows;
}

// Whether window rows first–last of the button's drawn rectangle show the
// same rows of its lit or normal image in the sheet.
inline testing::AssertionResult ShowsImage(const BitMap& frame, int button, bool lit, Rows rows) {
  const layout::Button& b = layout::kButtons[button];
  const int sheetX = lit ? layout::kLitSheetX : layout::kNormalSheetX;
  const int sheetY = lit ? b.litSheetY : b.normalSheetY;
  for (int y = rows.first; y <= rows.last; ++y) {
    for (int column = 0; column < layout::kImageWidth; ++column) {
      const ULONG want = SheetPixel(sheetX + column, sheetY + y - b.drawnY);
      const ULONG got = PixelAt(frame, layout::kDrawnX + column, y);
      if (got != want) {
        return testing::AssertionFailure()
               << "button " << button + 1 << (lit ? " lit" : " normal") << ": at (" << layout::kDrawnX + column << ", "
               << y << ") 0x" << std::hex << got << ", want 0x" << want;
      }
    }
  }
  return testing::AssertionSuccess();
}

inline testing::AssertionResult ShowsImage(const BitMap& frame, int button, bool lit) {
  return ShowsImage(frame, button, lit, OwnRows(button));
}

inline void WritePicture(const TestDrawer& drawer, const char* name, const BitMap& bm) {
  std::filesystem::create_directories(drawer.Path() / "grafika");
  ASSERT_TRUE(png_file::Write(drawer.Path() / "grafika" / name, bm));
}

// The real font; PNG bytes under the pictures' names, which the decoder
// sniffs by content. The intro's pictures are left out.
inline void FillDrawer(TestDrawer& drawer) {
  drawer.With("fonts");
  WritePicture(drawer, "menu.jpg", MenuBackground());
  WritePicture(drawer, "menu_wcisniete.jpg", ButtonSheet());
  WritePicture(drawer, "info.jpg", SolidPicture(kInfoColour));
  WritePicture(drawer, "imie.jpg", SolidPicture(kNameColour));
  WritePicture(drawer, "najlepsze_wyniki.jpg", SolidPicture(kBestColour));
  WritePicture(drawer, "glowny.jpg", SolidPicture(kGameColour));
  WritePicture(drawer, "wygrana.jpg", SolidPicture(kEndColour));
}

// Three question files of twelve records each whose right answer is always
// A, so that twelve clicks on answer A win a game.
inline void FillQuestions(const TestDrawer& drawer) {
  const char* files[] = {"latwe.apl", "trudniejsze.apl", "najtrudniejsze.apl"};
  for (const char* file : files) {
    std::string text;
    for (int q = 1; q <= 12; ++q) {
      text += std::string(file) + " " + std::to_string(q) + "\nwhich is right?\nright\nwrong\nwrong\nwrong\n1000\n";
    }
    drawer.Write(std::filesystem::path("pytania") / file, text);
  }
}
inline constexpr Point kAnswerA{100, 400};

// The count of white pixels in a box, both ends included.
inline int InkIn(const BitMap& frame, int x0, int y0, int x1, int y1) {
  int ink = 0;
  for (int y = std::max(y0, 0); y <= std::min(y1, 479); ++y) {
    for (int x = std::max(x0, 0); x <= std::min(x1, 639); ++x) ink += PixelAt(frame, x, y) == kWhite;
  }
  return ink;
}

// Every test starts from the program's first state, and checks that every
// way out gave back all it took.
class MenuScreens : public testing::Test {
 protected:
  void SetUp() override {
    FillDrawer(drawer_);
    Reset();
  }

  // The program's first state again, and no table saved, for a test of
  // several runs.
  void Reset() {
    std::filesystem::remove(drawer_.Path() / "higscore.dat");
    FreshProgram();
  }

  ProgramRun Run(NextScreen first, std::string_view script) { return Finished(RunFromScreen(drawer_, first, script)); }
  ProgramRun RunWithIntro(std::string_view script) { return Finished(RunProgram(drawer_, script)); }

  static ProgramRun Finished(ProgramRun run) {
    if (run.scriptRanOut) {
      ADD_FAILURE() << "the program still waited for input when the script ran out";
      return run;
    }
    EXPECT_EQ(run.returnCode, 0);
    EXPECT_EQ(run.held, (platform::LiveCounts{0, 0, 0, 0, 0, 0}));
    return run;
  }

  TestDrawer drawer_;
};

}  // namespace menu_screens
