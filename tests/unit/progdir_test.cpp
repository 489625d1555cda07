// Where PROGDIR: is: a drawer, or for an installed game the player's own
// folder, looked in first and the only one written to, then the shared data.
#include "platform/progdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>

#include "platform/diskfont.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "platform/handed_out.h"
#include "platform/host/find_progdir.h"
#include "platform/host/headless/headless_host.h"
#include "records/high_scores.h"
#include "tests/support/program_run.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(CONST_STRPTR name) {
  BPTR file = Open(name, MODE_OLDFILE);
  if (file == nullptr) return "(none)";
  std::string text;
  char chunk[64];
  for (LONG got; (got = Read(file, chunk, sizeof chunk)) > 0;) text.append(chunk, std::size_t(got));
  Close(file);
  return text;
}

TEST(Progdir, FoundFromWhereTheProgramIs) {
  TestDrawer root;
  const fs::path program = root.Path() / "program";
  const fs::path shared = (program / DRABINA_DATA_FROM_PROGRAM).lexically_normal();
  fs::create_directories(program);
  fs::create_directories(shared);
  // A drawer holds its data beside the program, wherever it lies.
  const fs::path drawer = root.Path() / "drawer";
  fs::create_directories(drawer / "grafika");
  const fs::path lone = root.Path() / "lone" / "drawer";
  fs::create_directories(lone);
  struct Case {
    const char* what;
    fs::path programFolder;
    const char *xdgDataHome, *home;
    fs::path own, shared;
  };
  const Case cases[] = {
      {"a drawer keeps its one folder", drawer, "/x", "/h", drawer, {}},
      {"a folder without the shared data is a drawer", lone, "/x", "/h", lone, {}},
      {"installed, XDG_DATA_HOME", program, "/x/data", "/h", "/x/data/drabina", shared},
      {"installed, no XDG_DATA_HOME", program, nullptr, "/h", "/h/.local/share/drabina", shared},
      {"installed, XDG_DATA_HOME empty", program, "", "/h", "/h/.local/share/drabina", shared},
      {"installed, XDG_DATA_HOME relative", program, "data", "/h", "/h/.local/share/drabina", shared},
      {"installed, no home at all", program, nullptr, nullptr, {}, shared},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const progdir::Folders found = host::FindProgdir(c.programFolder, c.xdgDataHome, c.home);
    EXPECT_EQ(found.own, c.own);
    EXPECT_EQ(found.shared, c.shared);
  }
}

// An installed game: the shared data has the questions, a table and the
// font; the player's folder does not exist yet.
class InstalledProgdir : public testing::Test {
 protected:
  void SetUp() override {
    shared_.With("fonts");
    shared_.Write("pytania/latwe.apl", "shared easy");
    shared_.Write("pytania/trudniejsze.apl", "shared harder");
    shared_.Write("higscore.dat", "shared table");
    sharedBefore_ = Shared();
    host::Use(&host_);
    progdir::Use({.own = own_, .shared = shared_.Path()});
  }
  void TearDown() override {
    EXPECT_EQ(platform::Live().files, 0u);
    host::Use(nullptr);
  }
  // Every file of the shared data with its bytes.
  std::map<fs::path, std::string> Shared() const {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(shared_.Path())) {
      const fs::path relative = entry.path().lexically_relative(shared_.Path());
      files[relative] = entry.is_regular_file() ? shared_.Read(relative) : "(folder)";
    }
    return files;
  }
  TestDrawer home_, shared_;
  std::map<fs::path, std::string> sharedBefore_;
  const fs::path own_ = home_.Path() / ".local/share/drabina";
  host::HeadlessHost host_{{}};
};

TEST_F(InstalledProgdir, ReadsThePlayersFileFirstAndTheSharedOneOtherwise) {
  fs::create_directories(own_ / "pytania");
  std::ofstream(own_ / "pytania/latwe.apl") << "own easy";
  EXPECT_EQ(ReadAll("PROGDIR:pytania/latwe.apl"), "own easy");
  EXPECT_EQ(ReadAll("PROGDIR:pytania/trudniejsze.apl"), "shared harder");
  EXPECT_EQ(ReadAll("PROGDIR:pytania/najtrudniejsze.apl"), "(none)");
  // A player's fonts/ folder without the font does not hide the shared one.
  fs::create_directories(own_ / "fonts");
  TextAttr attr{.ta_Name = "xhelveticapl.font", .ta_YSize = 15};
  TextFont* font = OpenDiskFont(&attr);
  ASSERT_NE(font, nullptr);
  CloseFont(font);
}

TEST_F(InstalledProgdir, SavesIntoThePlayersFolderMadeOnTheFirstSave) {
  HighScoreTable = InitialHighScoreTable();
  std::memcpy(HighScoreTable.names[0], "ALA", 4);
  HighScoreTable.scores[0] = 500;
  const std::string text = HighScoreText(HighScoreTable);
  SaveHighScores();
  EXPECT_EQ(home_.Read(".local/share/drabina/higscore.dat"), text);
  std::vector<std::string> made;
  for (const auto& entry : fs::directory_iterator(own_)) made.push_back(entry.path().filename().string());
  std::sort(made.begin(), made.end());
  EXPECT_EQ(made, (std::vector<std::string>{"higscore.dat", "higscore.dat.lock"}));
  EXPECT_EQ(ReadAll("PROGDIR:higscore.dat"), text);
  // Removing and renaming reach the player's folder only.
  EXPECT_EQ(DeleteFile("PROGDIR:pytania/latwe.apl"), FALSE);
  EXPECT_EQ(Rename("PROGDIR:pytania/latwe.apl", "PROGDIR:latwe.apl"), FALSE);
  EXPECT_EQ(Shared(), sharedBefore_);
  HighScoreTable = InitialHighScoreTable();
}

TEST(InstalledProgdirUnwritable, TheSaveFailsAndNothingIsLost) {
  struct Case {
    const char* what;
    bool fileInPlaceOfTheFolder;
  };
  for (const Case c : {Case{"a file where the folder should be", true}, Case{"no home to hold it", false}}) {
    SCOPED_TRACE(c.what);
    TestDrawer home, shared;
    shared.Write("higscore.dat", "shared table");
    shared.Write("pytania/latwe.apl", "shared easy");
    const fs::path own = home.Path() / "drabina";
    if (c.fileInPlaceOfTheFolder) home.Write("drabina", "a file");
    host::HeadlessHost headless({});
    host::Use(&headless);
    progdir::Use({.own = c.fileInPlaceOfTheFolder ? own : fs::path(), .shared = shared.Path()});
    EXPECT_EQ(ReadAll("PROGDIR:pytania/latwe.apl"), "shared easy");
    EXPECT_EQ(Open("PROGDIR:higscore.dat.new", MODE_NEWFILE), nullptr);
    SaveHighScores();
    EXPECT_EQ(shared.Read("higscore.dat"), "shared table");
    EXPECT_EQ(shared.Names(), (std::vector<std::string>{"higscore.dat", "pytania"}));
    if (c.fileInPlaceOfTheFolder) {
      EXPECT_EQ(home.Read("drabina"), "a file");
    }
    EXPECT_EQ(platform::Live().files, 0u);
    host::Use(nullptr);
  }
}

}  // namespace
