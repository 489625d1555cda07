// The table's file: loaded once, saved into a new file of the save's own
// beside the old one and renamed over it, so a save that fails keeps the
// table that was there, and no other file beside it is ever touched.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>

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
  // Beside it only the lock file, which stays for the next save.
  EXPECT_EQ(drawer_.Names(), (std::vector<std::string>{"higscore.dat", "higscore.dat.lock"}));
  EXPECT_EQ(drawer_.Read("higscore.dat.lock"), "");
}

TEST_F(HighScoreFile, SaveReplacesTheFileWhole) {
  drawer_.Write("higscore.dat", "OLD\n3\n");
  LoadHighScores();
  std::memcpy(HighScoreTable.names[1], "NEW", 4);
  HighScoreTable.scores[1] = 9;
  SaveHighScores();
  EXPECT_EQ(drawer_.Read("higscore.dat").substr(0, 12), "OLD\n3\nNEW\n9\n");
  EXPECT_TRUE(std::regex_match(host_.Traced().back(),
                               std::regex(R"(Rename PROGDIR:higscore\.dat\.new\.[a-z0-9]{6} PROGDIR:higscore\.dat)")))
      << host_.Traced().back();
}

TEST_F(HighScoreFile, TheSavesCornersKeepEveryoneElsesFilesAndLeaveNoNewFileBehind) {
  namespace fs = std::filesystem;
  HighScoreTableData toSave = InitialHighScoreTable();
  toSave.scores[0] = 1;
  const std::string table = HighScoreText(toSave);
  const std::string longer = table + "LEFT OVER\n7\n";
  struct Case {
    const char* what;
    void (*plant)(const fs::path& drawer);
    std::string saved;  // what higscore.dat holds afterwards; empty: it is a folder
  };
  // Other copies' new files, the one name that older saves shared among
  // them, and links there: none is this save's, so none is touched.
  const auto othersFiles = [](const fs::path& d) {
    std::ofstream(d / "higscore.dat.new") << "HALF";
    std::ofstream(d / "higscore.dat.new.abc123") << "ANOTHER COPY'S";
    fs::create_symlink(d / "victim.txt", d / "higscore.dat.new.link00");
    fs::create_hard_link(d / "victim.txt", d / "higscore.dat.new.hard00");
  };
  const Case cases[] = {
      {"other copies' new files", othersFiles, table},
      // Replaced by the table, never written through.
      {"a link at the file's name",
       [](const fs::path& d) {
         fs::remove(d / "higscore.dat");
         fs::create_symlink(d / "victim.txt", d / "higscore.dat");
       },
       table},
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
    for (const std::string& name : drawer_.Names("higscore.dat")) fs::remove_all(drawer_.Path() / name);
    drawer_.Write("higscore.dat", longer);
    drawer_.Write("victim.txt", "not the table's");
    c.plant(drawer_.Path());
    const std::vector<std::string> before = drawer_.Names();
    LoadHighScores();
    HighScoreTable = toSave;
    SaveHighScores();
    if (c.saved.empty()) {
      EXPECT_TRUE(fs::is_directory(drawer_.Path() / "higscore.dat"));
    } else {
      EXPECT_EQ(drawer_.Read("higscore.dat"), c.saved);
    }
    EXPECT_EQ(drawer_.Read("victim.txt"), "not the table's");
    // The names as they were, and the lock file the first save made.
    std::vector<std::string> after = drawer_.Names();
    std::erase(after, "higscore.dat.lock");
    EXPECT_EQ(after, before);
    if (drawer_.Has("higscore.dat.new")) {
      EXPECT_EQ(drawer_.Read("higscore.dat.new"), "HALF");
      EXPECT_EQ(drawer_.Read("higscore.dat.new.abc123"), "ANOTHER COPY'S");
      EXPECT_TRUE(fs::is_symlink(drawer_.Path() / "higscore.dat.new.link00"));
    }
  }
}

TEST_F(HighScoreFile, ALockNeverLetGoDelaysTheSaveButDoesNotStopIt) {
  // Another copy stopped while it saved holds the lock for ever; this save
  // waits a few seconds for it, then saves as it would without a lock.
  BPTR held = Open("PROGDIR:higscore.dat.lock", MODE_READWRITE);
  ASSERT_NE(held, nullptr);
  ASSERT_EQ(LockRecord(held, 0, 0, REC_EXCLUSIVE, 0), TRUE);
  HighScoreTable.scores[0] = 3;
  SaveHighScores();
  EXPECT_EQ(drawer_.Read("higscore.dat"), HighScoreText(HighScoreTable));
  Close(held);
}
