// The high score file survives a crash during the save: a child process
// saves two tables in turn, loading each back, as fast as it can; it is
// killed (SIGKILL) at a random moment, many times over, and after each kill
// the file must hold one of the two tables whole.
//   DRABINA_CRASH_KILLS  how many kills (150 by default)
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <random>

#include "platform/host/headless/headless_host.h"
#include "platform/progdir.h"
#include "records/high_scores.h"
#include "tests/support/program_run.h"

namespace {

HighScoreTableData Table(std::string_view name, LONG firstScore) {
  HighScoreTableData table = InitialHighScoreTable();
  for (int row = 0; row < kHighScoreRows; ++row) {
    std::memset(table.names[row], 0, kHighScoreNameSize);
    std::memcpy(table.names[row], name.data(), name.size());
    table.names[row][name.size() - 1] = UBYTE('A' + row);
    table.scores[row] = firstScore - row;
  }
  return table;
}

[[noreturn]] void SaveForever(const TestDrawer& drawer, const HighScoreTableData (&tables)[2],
                              const std::string (&texts)[2]) {
  host::HeadlessHost headless({});
  host::Use(&headless);
  progdir::Use({drawer.Path()});
  LoadHighScores();  // as the program does at start
  for (int turn = 0;; turn ^= 1) {
    HighScoreTable = tables[turn];
    SaveHighScores();
    LoadHighScores();
    // A table that did not come back whole is a fault too; the parent sees it.
    if (HighScoreText(HighScoreTable) != texts[turn]) _exit(3);
  }
}

TEST(HighScoreCrash, AKilledSaveLeavesTheOldOrTheNewTableWhole) {
  const HighScoreTableData tables[2] = {Table("PIERWSZA DLUG", 12), Table("DRUGA", 999999)};
  const std::string texts[2] = {HighScoreText(tables[0]), HighScoreText(tables[1])};
  ASSERT_NE(texts[0].size(), texts[1].size());
  TestDrawer drawer;
  drawer.Write("higscore.dat", texts[0]);

  std::mt19937 random(7);
  int killedWhileNewFileExisted = 0;
  const char* asked = std::getenv("DRABINA_CRASH_KILLS");
  const int kills = asked != nullptr && *asked != 0 ? std::atoi(asked) : 150;
  for (int kill = 0; kill < kills; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(drawer, tables, texts);
    // From before the first save starts to well into the loop.
    usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself, status " << status;
    // A killed save leaves its own new file; the next kill's must be told apart.
    const std::vector<std::string> left = drawer.Names("higscore.dat.new.");
    if (!left.empty()) ++killedWhileNewFileExisted;
    for (const std::string& name : left) std::filesystem::remove(drawer.Path() / name);

    const std::string onDisk = drawer.Read("higscore.dat");
    ASSERT_TRUE(onDisk == texts[0] || onDisk == texts[1]) << "after kill " << kill << " the file holds:\n" << onDisk;
  }
  // Some kills must have landed inside a save, or the test proved nothing.
  EXPECT_GT(killedWhileNewFileExisted, 0);
  std::cout << kills << " kills, " << killedWhileNewFileExisted << " during a save\n";
}

}  // namespace
