// A host that keeps the program's files elsewhere too (the browser's
// storage) hears of each file the program wrote, once it is closed, and of
// no file it only read.
#include <gtest/gtest.h>

#include "shell/platform/dos.h"
#include "shell/platform/host.h"
#include "shell/platform/progdir.h"
#include "tests/support/program_run.h"

namespace {

class CountingHost final : public host::Host {
 public:
  bool OpenDisplay() override { return true; }
  void CloseDisplay() override {}
  void WaitForInput() override {}
  void Rest() override {}
  void Pause(LONG) override {}
  void WriteOutput(std::string_view) override {}
  struct DateStamp Now() override {
    return {};
  }
  bool HasLibrary(std::string_view) const override { return true; }
  void WrittenFileClosed() override { ++closed; }
  int closed = 0;
};

}  // namespace

TEST(WrittenFileHook, CloseTellsTheHostOfEachFileOpenedForWriting) {
  struct Case {
    const char* what;
    LONG mode;
    int told;
  };
  const Case cases[] = {
      {"read", MODE_OLDFILE, 0},
      {"written anew", MODE_NEWFILE, 1},
      {"read and written", MODE_READWRITE, 1},
  };
  TestDrawer drawer;
  drawer.Write("table.txt", "old");
  CountingHost counting;
  host::Use(&counting);
  progdir::Use({drawer.Path()});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    counting.closed = 0;
    BPTR file = Open("PROGDIR:table.txt", c.mode);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(counting.closed, 0) << "told before the file was closed";
    Close(file);
    EXPECT_EQ(counting.closed, c.told);
  }
  host::Use(nullptr);
}
