// A host that keeps the program's files elsewhere too (the browser's
// storage, shared by its tabs) hears when a write begins, when one fails and
// when a written file is closed, and of nothing the program only reads. A
// save begins its write before it reads the table again, so a host that
// brings the folder up to date then has the program see the latest table.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "platform/dos.h"
#include "platform/host.h"
#include "platform/progdir.h"
#include "records/high_scores.h"
#include "tests/support/idle_host.h"
#include "tests/support/program_run.h"

namespace {

class RecordingHost final : public IdleHost {
 public:
  void WriteBegins() override {
    heard += "begins ";
    if (onWriteBegins) onWriteBegins();
  }
  void WriteFailed() override { heard += "failed "; }
  void WrittenFileClosed() override { heard += "closed "; }

  std::string heard;
  std::function<void()> onWriteBegins;
};

class FileWriteHooks : public testing::Test {
 protected:
  void SetUp() override {
    host::Use(&host_);
    progdir::Use({drawer_.Path()});
  }
  void TearDown() override { host::Use(nullptr); }
  TestDrawer drawer_;
  RecordingHost host_;
};

}  // namespace

TEST_F(FileWriteHooks, TheHostHearsOfEachWriteAndEachFailureAndOfNoRead) {
  struct Case {
    const char* what;
    std::function<void()> act;
    const char* heard;
  };
  const Case cases[] = {
      {"read", [] { Close(Open("PROGDIR:table.txt", MODE_OLDFILE)); }, ""},
      {"written anew", [] { Close(Open("PROGDIR:table.txt", MODE_NEWFILE)); }, "begins closed "},
      {"read and written", [] { Close(Open("PROGDIR:table.txt", MODE_READWRITE)); }, "begins closed "},
      {"made under a name of its own",
       [] {
         char name[32];
         Close(OpenUniqueFile("PROGDIR:table.", name, sizeof name));
       },
       "begins closed "},
      {"no name of its own fits",
       [] {
         char name[8];
         OpenUniqueFile("PROGDIR:table.", name, sizeof name);
       },
       "begins failed "},
      {"no file can be made where a folder stands", [] { Open("PROGDIR:folder", MODE_NEWFILE); }, "begins failed "},
      {"renamed over a folder", [] { Rename("PROGDIR:table.txt", "PROGDIR:folder"); }, "failed "},
      {"renamed", [] { Rename("PROGDIR:table.txt", "PROGDIR:moved.txt"); }, ""},
      {"sized below nothing",
       [] {
         BPTR file = Open("PROGDIR:table.txt", MODE_READWRITE);
         SetFileSize(file, -1, OFFSET_BEGINNING);
         Close(file);
       },
       "begins failed closed "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    drawer_.Write("table.txt", "old");
    std::filesystem::create_directories(drawer_.Path() / "folder");
    host_.heard.clear();
    c.act();
    EXPECT_EQ(host_.heard, c.heard);
  }
}

TEST_F(FileWriteHooks, ASaveReadsTheTableAgainOnlyOnceItsWriteHasBegun) {
  // A whole file: one that ends early gives its last score to the rows it lacks.
  const auto tableFile = [](std::string rows, int count) {
    for (; count < kHighScoreRows; ++count) rows += std::string(kHighScoreNameSize - 1, ' ') + "\n0\n";
    return rows;
  };
  drawer_.Write("higscore.dat", tableFile("ALA\n7\n", 1));
  LoadHighScores();
  const UBYTE name[kHighScoreNameSize] = "EWA";
  EnterResult(name, 5);
  // Another copy's save lands as this one's write begins, as the browser's
  // storage is read back when a tab's turn to write begins.
  bool began = false;
  host_.onWriteBegins = [&] {
    if (!std::exchange(began, true)) drawer_.Write("higscore.dat", tableFile("ALA\n7\nJAN\n6\n", 2));
  };
  SaveHighScores();
  EXPECT_EQ(drawer_.Read("higscore.dat"), tableFile("ALA\n7\nJAN\n6\nEWA\n5\n", 3));
}
