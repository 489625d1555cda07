// Start-up, the intro and shutdown of the whole program on the headless host.
#include <gtest/gtest.h>

#include <regex>

#include "platform/handed_out.h"
#include "platform/host/headless/png_file.h"
#include "records/high_scores.h"
#include "tests/support/program_run.h"

namespace {

// The order is that of opening, and the tests rely on it: when entry n fails, entries 0 to n - 1
// are taken as opened.
const std::vector<std::string> kLibraries = {"dos.library",      "exec.library",      "intuition.library",
                                             "graphics.library", "datatypes.library", "diskfont.library",
                                             "gadtools.library"};
// Not simply the opening order reversed: datatypes.library closes before diskfont.library although
// it was also opened before it.
const std::vector<std::string> kClosingOrder = {"gadtools.library", "datatypes.library", "diskfont.library",
                                                "graphics.library", "intuition.library", "exec.library",
                                                "dos.library"};

// The closes, in order, of the libraries in `opened`.
std::vector<std::string> ClosedLibraries(const std::vector<std::string>& opened) {
  // The order comes from walking kClosingOrder, not `opened`. With dos, exec and intuition opened,
  // the result is intuition, exec, dos.
  std::vector<std::string> closes;
  for (const auto& name : kClosingOrder) {
    if (std::find(opened.begin(), opened.end(), name) != opened.end()) closes.push_back("CloseLibrary " + name);
  }
  return closes;
}

// Each save's new file has a name of its own: here it reads as ".new.*".
std::vector<std::string> Closes(const ProgramRun& run) {
  const std::regex ownName(R"(\.new\.[a-z0-9]{6} )");
  std::vector<std::string> closes;
  for (const auto& event : run.traced) {
    if (event.starts_with("Close") || event.starts_with("Rename"))
      closes.push_back(std::regex_replace(event, ownName, ".new.* "));
  }
  return closes;
}

// A single row, where a saved table has ten, so any save during a failed start would change the
// file.
constexpr const char* kOldTable = "OLD\n7\n";

}  // namespace

TEST(StartUp, ALibraryThatWontOpenIsReportedAndEverythingOpenedIsClosed) {
  // Indexed in step with kLibraries; a library added there needs its message at the same place
  // here.
  const std::string messages[] = {
      "Nie mogę otworzyć 'dos.library'\n",       "Nie mogę otworzyć 'exec.library'\n",
      "Nie mogę otworzyć 'intuition.library'\n", "Nie mogę otworzyć 'graphics.library'\n",
      "Nie mogę znaleźć 'datatypes.library'\n",  "Nie mogę znaleźć 'diskfont.library'\n",
      "Nie mogę otworzyć 'gadtools.library'\n",
  };
  for (std::size_t failing = 0; failing < kLibraries.size(); ++failing) {
    SCOPED_TRACE(kLibraries[failing]);
    TestDrawer drawer;
    drawer.WithAll().Write("higscore.dat", kOldTable);
    const ProgramRun run = RunProgram(drawer, "close\n", host::HeadlessHost::kDefaultClock,
                                      [&](host::HeadlessHost& h) { h.WithoutLibrary(kLibraries[failing]); });
    EXPECT_EQ(run.returnCode, 0);
    EXPECT_EQ(run.output, AmigaPL(messages[failing]));
    // For failing = 0 this is empty and no close at all is expected; for failing = 3 it holds dos,
    // exec and intuition.
    const std::vector<std::string> opened(kLibraries.begin(), kLibraries.begin() + failing);
    EXPECT_EQ(Closes(run), ClosedLibraries(opened));
    EXPECT_EQ(drawer.Read("higscore.dat"), kOldTable);
    EXPECT_EQ(run.held, (platform::LiveCounts{0, 0, 0, 0, 0, 0}));
  }
}

TEST(StartUp, AFontHeightThatWontOpenIsReportedAndTheTableIsLeftAlone) {
  struct Case {
    const char* missingFile;
    const char* message;
    std::vector<std::string> fontsClosed;
  };
  // The height 22 is opened first. Without it there is no font to close; without 15, the 22
  // already open must be closed ahead of the libraries.
  const Case cases[] = {
      {"fonts/xhelveticapl/22", "Nie mogę otworzyć czcionki xhelveticaPL 22!!", {}},
      {"fonts/xhelveticapl/15", "Nie mogę otworzyć czcionki XHelveticaPL 15!!", {"CloseFont 22"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missingFile);
    TestDrawer drawer;
    drawer.WithAll().Write("higscore.dat", kOldTable);
    std::filesystem::remove(drawer.Path() / c.missingFile);
    const ProgramRun run = RunProgram(drawer, "close\n");
    EXPECT_EQ(run.returnCode, 0);
    EXPECT_EQ(run.output, AmigaPL(c.message));  // no line break
    std::vector<std::string> expected = c.fontsClosed;
    for (const auto& close : ClosedLibraries(kLibraries)) expected.push_back(close);
    // The lists must match exactly, so a CloseWindow or a Rename here would fail too: the fonts
    // are needed before there is a window or a table to save.
    EXPECT_EQ(Closes(run), expected);
    EXPECT_EQ(drawer.Read("higscore.dat"), kOldTable);
  }
}

TEST(StartUp, TheIntroPausesForItsTicksAndLeavesInputQueuedForTheMenu) {
  // Fonts and a plain button sheet only: every intro picture is missing.
  TestDrawer drawer;
  drawer.With("fonts");
  // The menu ends the program when it cannot load its button sheet, so this one picture has to
  // exist for the queued close to reach the menu.
  BitMap sheet;
  sheet.Width = 640, sheet.Height = 480;
  sheet.Pixels.assign(640 * 480, 0xFF203040);
  png_file::Write(drawer.Path() / "sheet.png", sheet);
  std::filesystem::create_directories(drawer.Path() / "grafika");
  // The file keeps its PNG contents under the .jpg name, so loading it must not depend on the
  // extension.
  std::filesystem::rename(drawer.Path() / "sheet.png", drawer.Path() / "grafika/menu_wcisniete.jpg");

  const ProgramRun run = RunProgram(drawer, "during-pause close\n");
  EXPECT_EQ(run.returnCode, 0);
  // The close sent during a pause was kept and later ended the program; had it been lost, the
  // script would have run out.
  EXPECT_FALSE(run.scriptRanOut);
  // The pauses last their full length even with the pictures missing and a close waiting: 375
  // ticks, or 7.5 seconds at 50 a second.
  EXPECT_EQ(run.elapsedTicks, 75 + 150 + 150);
  EXPECT_EQ(run.output, AmigaPL("Wystąpił błąd podczas wczytywania rysunku PROGDIR:grafika/vornel.jpg"
                                "Wystąpił błąd podczas wczytywania rysunku PROGDIR:grafika/quillmarsh.jpg"
                                "Wystąpił błąd podczas wczytywania rysunku PROGDIR:grafika/tytulowa.jpg"
                                "Wystąpił błąd podczas wczytywania rysunku PROGDIR:grafika/menu.jpg"));
}

TEST(Shutdown, SavesTheTableThenClosesTheWindowFontsAndLibrariesInOrder) {
  TestDrawer drawer;
  drawer.WithAll();
  const ProgramRun run = RunFromScreen(drawer, NextScreen::MainMenu, "close\n");
  EXPECT_EQ(run.returnCode, 0);
  std::vector<std::string> expected = {"Rename PROGDIR:higscore.dat.new.* PROGDIR:higscore.dat", "CloseWindow",
                                       "CloseFont 22", "CloseFont 15"};
  for (const auto& close : ClosedLibraries(kLibraries)) expected.push_back(close);
  EXPECT_EQ(Closes(run), expected);
  EXPECT_EQ(drawer.Read("higscore.dat"), HighScoreText(InitialHighScoreTable()));
  EXPECT_EQ(run.held, (platform::LiveCounts{0, 0, 0, 0, 0, 0}));
}
