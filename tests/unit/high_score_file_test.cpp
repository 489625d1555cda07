// The table's file: loaded once, saved beside the old file and renamed over
// it, so a save that fails keeps the table that was there.
#include <gtest/gtest.h>

#include <cstring>

#include "records/high_scores.h"
#include "shell/platform/host/headless_host.h"
#include "shell/platform/registry.h"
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

TEST_F(HighScoreFile, ASaveThatCannotWriteKeepsTheOldFile) {
  drawer_.Write("higscore.dat", "KEEP ME\n12\n");
  std::filesystem::create_directory(drawer_.Path() / "higscore.dat.new");  // the new file can't be made
  HighScoreTable.scores[0] = 1;
  SaveHighScores();
  EXPECT_EQ(drawer_.Read("higscore.dat"), "KEEP ME\n12\n");
}
