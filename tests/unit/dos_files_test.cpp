// The file calls the question bank and the high score file rely on.
#include <gtest/gtest.h>

#include "shell/platform/dos.h"
#include "shell/platform/host/headless_host.h"
#include "shell/platform/registry.h"
#include "tests/support/program_run.h"

using DosFiles = HostedTest;

TEST_F(DosFiles, SeekGivesThePositionBeforeTheMove) {
  drawer_.Write("ten.txt", "0123456789");
  BPTR file = Open("PROGDIR:ten.txt", MODE_OLDFILE);
  ASSERT_NE(file, nullptr);
  struct Step {
    LONG position, mode, result;
  };
  const Step steps[] = {
      {0, OFFSET_END, 0},          // to the end, from 0
      {0, OFFSET_BEGINNING, 10},   // the size
      {4, OFFSET_CURRENT, 0},
      {-1, OFFSET_CURRENT, 4},
      {11, OFFSET_BEGINNING, -1},  // past the end
      {-1, OFFSET_BEGINNING, -1},  // before the start
      {0, 7, -1},                  // no such mode
      {0, OFFSET_CURRENT, 3},      // failed seeks moved nothing
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.position << " mode " << s.mode);
    EXPECT_EQ(Seek(file, s.position, s.mode), s.result);
  }
  char buffer[16] = {};
  EXPECT_EQ(Read(file, buffer, 16), 7);
  EXPECT_STREQ(buffer, "3456789");
  EXPECT_EQ(Read(file, buffer, 16), 0);
  EXPECT_EQ(Close(file), TRUE);
}

TEST_F(DosFiles, NamesResolveInTheDrawerOnly) {
  drawer_.Write("fonts/f.font", "x");
  EXPECT_EQ(Open("PROGDIR:missing", MODE_OLDFILE), nullptr);
  EXPECT_EQ(Open("SYS:anything", MODE_OLDFILE), nullptr);
  BPTR font = Open("FONTS:f.font", MODE_OLDFILE);
  EXPECT_NE(font, nullptr);
  Close(font);
  BPTR written = Open("PROGDIR:new.txt", MODE_NEWFILE);
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(Write(written, "abc", 3), 3);
  EXPECT_EQ(Close(written), TRUE);
  EXPECT_EQ(drawer_.Read("new.txt"), "abc");
  EXPECT_EQ(Close(nullptr), FALSE);
}
