// The table's file: loaded once, saved beside the old file and renamed over
// it, so a save that fails keeps the table that was there.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/handed_out.h"
#include "platform/host/headless/headless_host.h"
#include "records/high_scores.h"
#include "tests/support/program_run.h"

namespace {

class HighScoreFile : public HostedTest {
 protected:
  void SetUp() override {
    HostedTest::SetUp();
    HighScoreTable = InitialHighScoreTable();
  }
};

}  // namespace

TEST_F(HighScoreFile, NoFileKeepsTheTableAndTheSaveCreatesIt) {
  const HighScoreTableData initial = InitialHighScoreTable();
  LoadHighScores();
  EXPECT_EQ(std::memcmp(&HighScoreTable, &initial, sizeof initial), 0);
  SaveHighScores();
  EXPECT_EQ(drawer_.Read("higscore.dat"), HighScoreText(InitialHighScoreTable()));
  EXPECT_FALSE(drawer_.Has("higscore.dat.new"));
}

TEST_F(HighScoreFile, SaveReplacesTheFileWhole) {
  drawer_.Write("higscore.dat", "OLD\n3\n");
  LoadHighScores();
  std::memcpy(HighScoreTable.names[1], "NEW", 4);
  HighScoreTable.scores[1] = 9;
  SaveHighScores();
  EXPECT_EQ(drawer_.Read("higscore.dat").substr(0, 12), "OLD\n3\nNEW\n9\n");
  EXPECT_EQ(host_.Traced().back(), "Rename PROGDIR:higscore.dat.new PROGDIR:higscore.dat");
}

TEST_F(HighScoreFile, TheSavesCornersKeepEveryoneElsesFilesAndLeaveNoNewFileBehind) {
  namespace fs = std::filesystem;
  HighScoreTable.scores[0] = 1;
  const std::string table = HighScoreText(HighScoreTable);
  const std::string longer = table + "LEFT OVER\n7\n";
  struct Case {
    const char* what;
    void (*plant)(const fs::path& drawer);
    std::string saved;  // what higscore.dat holds afterwards; empty: it is a folder
  };
  const Case cases[] = {
      {"stale new file", [](const fs::path& d) { std::ofstream(d / "higscore.dat.new") << "HALF"; }, table},
      {"symbolic link at the new file's name",
       [](const fs::path& d) { fs::create_symlink(d / "victim.txt", d / "higscore.dat.new"); }, table},
      {"hard link at the new file's name",
       [](const fs::path& d) { fs::create_hard_link(d / "victim.txt", d / "higscore.dat.new"); }, table},
      // No file can be made beside it: the file is rewritten in place, and
      // what the longer old file had beyond the table is cut off.
      {"folder at the new file's name", [](const fs::path& d) { fs::create_directory(d / "higscore.dat.new"); }, table},
      // The rename fails; the new file must not stay behind.
      {"folder at the file's name",
       [](const fs::path& d) {
         fs::remove(d / "higscore.dat");
         fs::create_directory(d / "higscore.dat");
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* name : {"higscore.dat", "higscore.dat.new"}) fs::remove(drawer_.Path() / name);
    drawer_.Write("higscore.dat", longer);
    drawer_.Write("victim.txt", "not the table's");
    c.plant(drawer_.Path());
    SaveHighScores();
    if (c.saved.empty()) {
      EXPECT_TRUE(fs::is_directory(drawer_.Path() / "higscore.dat"));
    } else {
      EXPECT_EQ(drawer_.Read("higscore.dat"), c.saved);
    }
    EXPECT_EQ(drawer_.Read("victim.txt"), "not the table's");
    // Nothing stays at the new file's name but a folder that was there.
    const bool folderPlanted = std::string(c.what) == "folder at the new file's name";
    EXPECT_EQ(fs::symlink_status(drawer_.Path() / "higscore.dat.new").type(),
              folderPlanted ? fs::file_type::directory : fs::file_type::not_found);
  }
}

TEST_F(HighScoreFile, ASaveInPlaceNeverWritesThroughALinkAtTheTablesName) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    fs::path target;  // of the link at the table's name, in the drawer
  };
  for (const Case& c : {Case{"link to a file", "victim.txt"}, Case{"link to nowhere", "nowhere"}}) {
    SCOPED_TRACE(c.what);
    for (const char* name : {"higscore.dat", "higscore.dat.new", "nowhere"}) fs::remove_all(drawer_.Path() / name);
    drawer_.Write("victim.txt", "not the table's");
    // No file can be made beside the table, so the save is made in place.
    fs::create_directory(drawer_.Path() / "higscore.dat.new");
    fs::create_symlink(drawer_.Path() / c.target, drawer_.Path() / "higscore.dat");
    SaveHighScores();
    EXPECT_EQ(drawer_.Read("victim.txt"), "not the table's");
    EXPECT_FALSE(drawer_.Has("nowhere"));
    EXPECT_TRUE(fs::is_symlink(drawer_.Path() / "higscore.dat"));
  }
}
