// drabina-replay as a command: its exit status tells how the run ended.
#include <gtest/gtest.h>

#include "tests/support/program_run.h"

TEST(ReplayTool, ExitStatusTellsHowTheRunEnded) {
  TestDrawer drawer;
  drawer.WithAll();
  drawer.Write("close.replay", "tick\nclose\n");
  drawer.Write("waits.replay", "tick\n");
  drawer.Write("bad.replay", "tick\nclick 1\n");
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
    if (c.output.empty()) {
      EXPECT_EQ(run.output, "");
    } else {
      EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
    }
  }
}
