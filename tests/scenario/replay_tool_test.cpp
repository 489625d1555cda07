// drabina-replay as a command: its exit status tells how the run ended.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/handed_out.h"
#include "platform/host/headless/replay_run.h"
#include "platform/progdir.h"
#include "records/high_scores.h"
#include "shell/program.h"
#include "tests/scenario/another_player.h"
#include "tests/support/program_run.h"

// Runs the built tool through the shell once per case and checks both status and text: 0 when the
// script closes the program, 3 when it runs out while the program waits, 2 when the arguments or
// the script are refused.
TEST(ReplayTool, ExitStatusTellsHowTheRunEnded) {
  TestDrawer drawer;
  drawer.WithAll();
  drawer.Write("close.replay", "tick\nclose\n");
  drawer.Write("waits.replay", "tick\n");
  drawer.Write("bad.replay", "tick\nclick 1\n");
  // The trailing space lets each case append its arguments directly. The quotes keep a path with
  // spaces in one piece; `script` below opens a quote that each case closes after its file name.
  const std::string tool = std::string("'") + DRABINA_REPLAY + "' --progdir '" + drawer.Path().string() + "' ";
  const std::string script = "'" + drawer.Path().string() + "/";
  struct Case {
    std::string arguments;
    int status;
    std::string output;  // what it must say, stdout and stderr together
  };
  const Case cases[] = {
      {script + "close.replay'", 0, ""},
      {script + "waits.replay'", 3, "the script ran out while the program waited for input"},
      {script + "bad.replay'", 2, "bad.replay: line 2: click needs two whole numbers X Y"},
      {script + "missing.replay'", 2, "cannot read the script"},
      {"--clock 12 " + script + "close.replay'", 2, "--clock takes whole seconds since 1970"},
      {"--snap-dir /nonexistent " + script + "close.replay'", 2, "no snap folder at /nonexistent"},
      {"", 2, "no script given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const ToolRun run = RunTool(tool + c.arguments + " 2>&1");
    EXPECT_EQ(run.status, c.status);
    // An empty string is found in any text, so a case that must stay silent compares the whole
    // output instead of searching it.
    if (c.output.empty()) {
      EXPECT_EQ(run.output, "");
    } else {
      EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
    }
  }
}

TEST(ReplayTool, ADrawerThatTakesNoNewFilesHasItsTableRewrittenInPlaceNeverThroughALink) {
  // The run must really lack the right to make files in the drawer.
  const std::optional<std::string> as = AsAnotherPlayer();
  if (!as) GTEST_SKIP() << "running as root without setpriv (util-linux): no way to run without the right to write";
  TestDrawer drawer;
  drawer.WithAll();
  drawer.Write("close.replay", "tick\nclose\n");
  // The old file runs on past its twenty lines: a rewrite in place must cut it.
  const std::string twenty = "PIERWSZY\n12\nDRUGI\n9\n";
  HighScoreTableData table = InitialHighScoreTable();
  ReadHighScoreText(twenty, table);
  const std::string saved = HighScoreText(table);
  const std::string old = saved + "PONAD\n3\n";
  struct Case {
    const char* what;
    std::filesystem::perms filePerms;
    bool linked;  // the table's name is a link to a file the player may write
    std::string expected;
  };
  const Case cases[] = {
      {"table file writable", std::filesystem::perms(0666), false, saved},
      {"table file read-only too", std::filesystem::perms(0444), false, old},
      {"a link at the table's name", std::filesystem::perms(0666), true, old},
  };
  const auto drawerPath = drawer.Path();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(drawerPath / "higscore.dat");
    drawer.Write(c.linked ? "victim.txt" : "higscore.dat", old);
    if (c.linked) std::filesystem::create_symlink("victim.txt", drawerPath / "higscore.dat");
    std::filesystem::permissions(drawerPath / (c.linked ? "victim.txt" : "higscore.dat"), c.filePerms);
    std::filesystem::permissions(drawerPath, std::filesystem::perms(0555));
    const ToolRun probe = RunTool(*as + "touch '" + (drawerPath / "probe").string() + "' 2>/dev/null");
    const ToolRun run = RunTool(*as + "'" + DRABINA_REPLAY + "' --progdir '" + drawerPath.string() + "' '" +
                                (drawerPath / "close.replay").string() + "' 2>&1");
    std::filesystem::permissions(drawerPath, std::filesystem::perms(0755));
    ASSERT_NE(probe.status, 0) << "the run could still make files in the drawer: the case would prove nothing";
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(drawer.Read("higscore.dat"), c.expected);
    EXPECT_EQ(std::filesystem::is_symlink(drawerPath / "higscore.dat"), c.linked);
    EXPECT_EQ(drawer.Names("higscore.dat.new"), std::vector<std::string>{});
  }
}

TEST(ReplayTool, AReplayReleasesEverythingWhereverItsScriptStops) {
  TestDrawer drawer;
  drawer.WithAll();
  struct Case {
    const char* where;
    std::string script;
  };
  // No script closes the program, so each one runs out on the screen named: the click at 300 160
  // leads to the name entry, and key 13 from there into the game.
  const Case cases[] = {
      {"main menu", "tick\nmove 300 160\n"},
      {"name entry", "tick\nclick 300 160\nkey 97\n"},
      {"best results", "tick\nclick 300 290\n"},
      {"game", "tick\nclick 300 160\nkey 13\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    auto parsed = host::ParseScript(c.script);
    // Must hold before the `std::get` below, which throws if parsing gave anything but a script.
    ASSERT_TRUE(std::holds_alternative<host::Script>(parsed));
    progdir::Use({drawer.Path()});
    host::HeadlessHost headless({}, std::move(std::get<host::Script>(parsed)));
    const host::ReplayEnd end = host::RunReplay(headless, RunDrabina);
    EXPECT_TRUE(end.scriptRanOut);
    // Counted while `headless` still exists, so nothing here relies on the host's destructor to
    // release it.
    EXPECT_EQ(platform::Live(), platform::LiveCounts{});
  }
}
