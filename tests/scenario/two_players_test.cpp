// Two copies of the game on one machine, each in a process of its own: both
// read the table when they start, before either ends and writes it. Every
// result of both must be kept, whichever saves first.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/progdir.h"
#include "quiz/lifelines.h"
#include "records/high_scores.h"
#include "shell/program.h"
#include "tests/scenario/game_fixture.h"
#include "tests/support/fresh_program.h"

using namespace game_scenes;

namespace {

// The headless host, holding the program at a gate when it opens its
// window, which start-up does after reading the table.
class GatedHost final : public host::HeadlessHost {
 public:
  GatedHost(host::Script script, int ready, int go) : HeadlessHost({}, std::move(script)), ready_(ready), go_(go) {}

  bool OpenDisplay() override {
    char byte = 0;
    if (write(ready_, &byte, 1) != 1 || read(go_, &byte, 1) != 1) _exit(4);
    return HeadlessHost::OpenDisplay();
  }

 private:
  int ready_, go_;
};

// A copy of the game started from the menu's script; it tells `ready` once
// it has read the table, and goes on only when told.
struct Copy {
  pid_t pid;
  int ready, go;
};

Copy Start(const TestDrawer& drawer, const std::string& script) {
  int ready[2], go[2];
  if (pipe(ready) != 0 || pipe(go) != 0) ADD_FAILURE() << "no pipes";
  const pid_t pid = fork();
  if (pid == 0) {
    close(ready[0]);
    close(go[1]);
    FreshProgram();
    progdir::Use({drawer.Path()});
    GatedHost gated(std::get<host::Script>(host::ParseScript(script)), ready[1], go[0]);
    host::Use(&gated);
    int code = 3;  // the script ran out
    try {
      code = RunDrabina();
    } catch (const host::ScriptExhausted&) {
    }
    _exit(gated.ScriptLeft() ? 4 : code);  // it ended before the script did
  }
  close(ready[1]);
  close(go[0]);
  return {pid, ready[0], go[1]};
}

// From the menu: a game under `name` that ends on a wrong answer after
// `level` right ones, and back to the menu.
std::string Game(const std::string& name, int level) {
  std::string script = "click 300 160\n";
  for (const char letter : name) script += std::string("key ") + char(std::tolower(letter)) + "\n";
  script += "key 13\n";
  for (int right = 0; right < level; ++right) script += RightClick(right);
  return script + WrongClick(level) + "click 320 240\n";
}

// The file of a table whose first rows are these lines, the rest as they
// start out.
std::string TableFile(std::string rows) {
  for (auto lines = std::count(rows.begin(), rows.end(), '\n'); lines < 2 * kHighScoreRows; lines += 2) {
    rows += std::string(kHighScoreNameSize - 1, ' ') + "\n0\n";
  }
  return rows;
}

}  // namespace

TEST(TwoPlayers, BothReadBeforeEitherWritesAndEveryResultIsKept) {
  struct Case {
    const char* what;
    bool firstSavesFirst;
    std::string saved;
  };
  // The equal scores show the order: each result goes below those already in.
  const Case cases[] = {
      {"the first to start saves first", true, TableFile("ALA\n7\nBC\n4\nOLA\n3\nAA\n3\nBB\n3\n")},
      {"the first to start saves last", false, TableFile("ALA\n7\nBC\n4\nOLA\n3\nBB\n3\nAA\n3\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestDrawer drawer;
    FillDrawer(drawer);
    drawer.With("grafika");  // the menu needs its pictures
    drawer.Write("higscore.dat", TableFile("ALA\n7\nOLA\n3\n"));
    Copy copies[2] = {Start(drawer, Game("AA", 3) + "close\n"),
                      Start(drawer, Game("BB", 3) + Game("BC", 4) + "close\n")};
    char byte = 0;
    for (const Copy& copy : copies) ASSERT_EQ(read(copy.ready, &byte, 1), 1) << "a copy ended before its window";
    // Both have read the table; now one ends and saves, then the other.
    const int order[2] = {c.firstSavesFirst ? 0 : 1, c.firstSavesFirst ? 1 : 0};
    for (const int which : order) {
      ASSERT_EQ(write(copies[which].go, &byte, 1), 1);
      int status = 0;
      ASSERT_EQ(waitpid(copies[which].pid, &status, 0), copies[which].pid);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "copy " << which << ", status " << status;
      close(copies[which].ready);
      close(copies[which].go);
    }
    EXPECT_EQ(drawer.Read("higscore.dat"), c.saved);
  }
}

TEST(TwoPlayers, CopiesSavingAtOnceKeepEveryResult) {
  // Rows below every result, so that no result pushes another out.
  std::string table;
  for (int row = 0; row < kHighScoreRows; ++row) table += std::string(kHighScoreNameSize - 1, ' ') + "\n-1\n";
  constexpr int kCopies = 4, kRounds = 5;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    TestDrawer drawer;
    FillDrawer(drawer);
    drawer.With("grafika");
    drawer.Write("higscore.dat", table);
    std::vector<Copy> copies;
    for (int i = 0; i < kCopies; ++i)
      copies.push_back(Start(drawer, Game(std::string("P") + char('A' + i), 0) + "close\n"));
    char byte = 0;
    for (const Copy& copy : copies) ASSERT_EQ(read(copy.ready, &byte, 1), 1) << "a copy ended before its window";
    // All have read the table; all go on at once, and save at the end
    // screen and at shutdown.
    for (const Copy& copy : copies) ASSERT_EQ(write(copy.go, &byte, 1), 1);
    for (const Copy& copy : copies) {
      int status = 0;
      ASSERT_EQ(waitpid(copy.pid, &status, 0), copy.pid);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
      close(copy.ready);
      close(copy.go);
    }
    const std::string saved = drawer.Read("higscore.dat");
    for (int i = 0; i < kCopies; ++i) {
      EXPECT_NE(saved.find(std::string("P") + char('A' + i) + "\n0\n"), std::string::npos) << saved;
    }
    EXPECT_EQ(drawer.Names("higscore.dat.new"), std::vector<std::string>{});
  }
}
