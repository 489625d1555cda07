// A drawer for scripted games: the real font, the fixture question files
// (every question of a tier has the same right answer: A easy, B harder,
// C hardest) and flat pictures of our own, so that every white pixel of a
// snap is text or a bar the game drew. The screen a snap should show is
// painted afresh from the screen's layout with the same font, and compared
// pixel for pixel.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/diskfont.h"
#include "platform/graphics.h"
#include "platform/handed_out.h"
#include "platform/host/headless/headless_host.h"
#include "platform/host/headless/png_file.h"
#include "platform/progdir.h"
#include "quiz/lifelines.h"
#include "records/high_scores.h"
#include "tests/support/fresh_program.h"
#include "tests/support/picture_colours.h"
#include "tests/support/program_run.h"
#include "tests/support/screen_layout.h"

namespace game_scenes {

// Where a click lands in each box.
struct Click {
  int x, y;
};
inline constexpr Click kAnswerClick[4] = {{100, 400}, {400, 400}, {100, 440}, {400, 440}};
inline constexpr Click kHalveClick = {470, 40};
inline constexpr Click kFriendClick = {535, 40};
inline constexpr Click kAudienceClick = {600, 40};
inline constexpr int kTierAnswer[3] = {0, 1, 2};  // the fixture's right answer by tier
inline const char* const kTierWord[3] = {"łatwe", "trudniejsze", "najtrudniejsze"};

inline std::string ClickLine(Click c) { return "click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n"; }
// The right answer's click for the question at `level`.
inline std::string RightClick(int level) { return ClickLine(kAnswerClick[kTierAnswer[level / 4]]); }
inline std::string WrongClick(int level) { return ClickLine(kAnswerClick[(kTierAnswer[level / 4] + 1) % 4]); }

inline void FillDrawer(TestDrawer& drawer) {
  drawer.With("fonts");
  for (const char* file : {"latwe.apl", "trudniejsze.apl", "najtrudniejsze.apl"}) {
    std::ifstream in(std::filesystem::path(DRABINA_SOURCE_DIR) / "tests/fixtures/questions" / file, std::ios::binary);
    drawer.Write(std::filesystem::path("pytania") / file, std::string(std::istreambuf_iterator<char>(in), {}));
  }
  std::filesystem::create_directories(drawer.Path() / "grafika");
  png_file::Write(drawer.Path() / "grafika/glowny.jpg", SolidPicture(kGameColour));
  png_file::Write(drawer.Path() / "grafika/wygrana.jpg", SolidPicture(kEndColour));
}

// A run in this process starts with the state a fresh program has: the
// table and the lifeline flags outlive a run, as they outlive a game.
inline ProgramRun PlayGame(const TestDrawer& drawer, const std::string& script,
                           std::int64_t clock = host::HeadlessHost::kDefaultClock, bool keyboardPlay = false) {
  FreshProgram();
  ProgramRun run = RunFromScreen(drawer, NextScreen::Game, script, clock, keyboardPlay);
  EXPECT_FALSE(run.scriptRanOut) << "the program waited for more input";
  EXPECT_EQ(run.returnCode, 0);
  return run;
}

inline std::string RightAnswersUpTo(int level) {
  std::string script;
  for (int l = 0; l < level; ++l) script += RightClick(l);
  return script;
}

// Games played in the fixture's drawer, which print nothing; a game that
// should print is played with PlayGame.
class ScriptedGames : public testing::Test {
 protected:
  void SetUp() override { FillDrawer(drawer_); }
  ProgramRun Play(const std::string& script, std::int64_t clock = host::HeadlessHost::kDefaultClock) {
    ProgramRun run = PlayGame(drawer_, script, clock);
    EXPECT_EQ(run.output, "");
    return run;
  }
  TestDrawer drawer_;
};

// The audience's bars: where each starts, and the top row of an answer's
// bar in a snap (222, below the base line, when it has none).
inline constexpr int kBarLeft[4] = {460, 490, 520, 550};
inline int BarTop(const BitMap& snap, int answer) {
  int top = 222;
  while (top > 0 && PixelAt(snap, kBarLeft[answer] + 10, top - 1) == kWhite) --top;
  return top;
}

// The program's two fonts, read once from the source tree's data.
struct Fonts {
  TextFont large, small;
};
inline const Fonts& GameFonts() {
  static const Fonts fonts = [] {
    host::HeadlessHost reader({});
    host::Use(&reader);
    const progdir::Folders before = progdir::Current();
    progdir::Use({std::filesystem::path(DRABINA_SOURCE_DIR) / "data"});
    TextAttr largeAttr = {"xhelveticapl.font", 22, FS_NORMAL, FPF_DISKFONT};
    TextAttr smallAttr = {"xhelveticapl.font", 15, FS_NORMAL, FPF_DISKFONT};
    TextFont* large = OpenDiskFont(&largeAttr);
    TextFont* small = OpenDiskFont(&smallAttr);
    EXPECT_TRUE(large != nullptr && small != nullptr);
    Fonts copies{large ? *large : TextFont{}, small ? *small : TextFont{}};
    if (large) CloseFont(large);
    if (small) CloseFont(small);
    progdir::Use(before);
    host::Use(nullptr);
    return copies;
  }();
  return fonts;
}

// Paints what a screen should show, with the platform's own drawing calls.
class Scene {
 public:
  explicit Scene(ULONG background) : bitmap_(SolidPicture(background)) {
    port_.BitMap = &bitmap_;
    port_.DrawMode = JAM1;
    port_.FgPen = 2;
  }
  Scene& Large(int x, int y, std::string_view amigaPL) { return Write(GameFonts().large, x, y, amigaPL); }
  Scene& Small(int x, int y, std::string_view amigaPL) { return Write(GameFonts().small, x, y, amigaPL); }
  Scene& Box(int left, int top, int right, int bottom, ULONG pen) {
    port_.FgPen = UBYTE(pen);
    RectFill(&port_, left, top, right, bottom);
    port_.FgPen = 2;
    return *this;
  }
  const BitMap& Bitmap() const { return bitmap_; }

 private:
  Scene& Write(const TextFont& font, int x, int y, std::string_view text) {
    port_.Font = const_cast<TextFont*>(&font);
    Move(&port_, WORD(x), WORD(y));
    ::Text(&port_, text.data(), ULONG(text.size()));
    return *this;
  }
  BitMap bitmap_;
  RastPort port_;
};

// Empty when the two agree; otherwise how many pixels differ and where the
// first one is.
inline std::string Difference(const BitMap& got, const BitMap& expected) {
  if (got.Width != expected.Width || got.Height != expected.Height) return "sizes differ";
  std::size_t count = 0, first = 0;
  for (std::size_t i = 0; i < got.Pixels.size(); ++i) {
    if (got.Pixels[i] == expected.Pixels[i]) continue;
    if (count++ == 0) first = i;
  }
  if (count == 0) return "";
  char where[160];
  std::snprintf(where, sizeof where, "%zu pixels differ, the first at (%zu, %zu): %08X, expected %08X", count,
                first % 640, first / 640, unsigned(got.Pixels[first]), unsigned(expected.Pixels[first]));
  return where;
}

// The fixture's lines of record `record` (0 to 11) of a tier, as the game
// copies them: the file's first line has no LF before it.
inline std::string FixtureLine(int tier, int record, int line) {
  const std::string n = std::to_string(record + 1);
  std::string text;
  if (line == 0) text = std::string("Pytanie ") + kTierWord[tier] + " numer " + n;
  if (line == 1) text = "Część druga pytania " + n;
  if (line >= 2) {
    const int answer = line - 2;
    text = std::string(1, char('A' + answer)) + (answer == kTierAnswer[tier] ? ": dobra " : ": zła ") + n;
  }
  return (record == 0 && line == 0 ? "" : "\n") + AmigaPL(text) + "\n";
}

struct QuestionScreen {
  int level = 0;
  int record = 0;  // of the tier's file
  bool halveUsed = false, friendUsed = false, audienceUsed = false;
  std::string name;                         // UTF-8
  std::vector<int> answers = {0, 1, 2, 3};  // the ones on the board
};

inline constexpr Click kAnswerAt[4] = {{65, 403}, {345, 403}, {65, 450}, {345, 450}};

inline Scene PaintQuestion(const QuestionScreen& q) {
  Scene scene(kGameColour);
  if (!q.name.empty()) scene.Large(32, 46, AmigaPL(q.name));
  if (q.halveUsed) scene.Large(457, 42, "----");
  if (q.friendUsed) scene.Large(521, 42, "----");
  if (q.audienceUsed) scene.Large(586, 42, "----");
  for (int rung = 0; rung < 12; ++rung) {
    const bool drawn = rung == q.level || (rung == 3 && q.level > 3) || (rung == 7 && q.level > 7);
    if (drawn) scene.Large(layout::kRungs[rung].x, layout::kRungs[rung].y, layout::RungMarkerText(rung));
  }
  const int tier = q.level / 4;
  scene.Small(65, 323, FixtureLine(tier, q.record, 0));
  scene.Small(65, 346, FixtureLine(tier, q.record, 1));
  for (const int a : q.answers) scene.Small(kAnswerAt[a].x, kAnswerAt[a].y, FixtureLine(tier, q.record, 2 + a));
  return scene;
}

// Which record of its tier a snap shows, or nothing when it matches none.
inline std::optional<int> RecordShown(const BitMap& snap, QuestionScreen q) {
  for (q.record = 0; q.record < 12; ++q.record) {
    if (Difference(snap, PaintQuestion(q).Bitmap()).empty()) return q.record;
  }
  return std::nullopt;
}

inline Scene PaintEnd(std::string_view prizeUtf8) {
  Scene scene(kEndColour);
  scene.Large(240, 240, AmigaPL(prizeUtf8));
  return scene;
}

}  // namespace game_scenes
