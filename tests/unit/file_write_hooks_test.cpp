// A host that keeps the program's files elsewhere too (the browser's
// storage, shared by its tabs) hears when a write begins and when one
// fails, and keeps the folder before a close of a written file, a rename or
// a removal returns, which fails when it could not; it hears nothing of
// what the program only reads. A save begins its write before it reads the
// table again, so a host that brings the folder up to date then has the
// program see the latest table; a save the host could not keep is made
// good by the next that it keeps.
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
  bool Keep() override {
    heard += "kept ";
    return keeps;
  }

  std::string heard;
  bool keeps = true;  // the host keeps the folder where it keeps it too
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
    std::function<BOOL()> act;
    const char* heard;
    BOOL result = TRUE;
    bool keeps = true;
  };
  const auto closeOpened = [](LONG mode) { return [mode] { return Close(Open("PROGDIR:table.txt", mode)); }; };
  const Case cases[] = {
      {"read", closeOpened(MODE_OLDFILE), ""},
      {"written anew", closeOpened(MODE_NEWFILE), "begins kept "},
      {"read and written", closeOpened(MODE_READWRITE), "begins kept "},
      {"a written file the host could not keep", closeOpened(MODE_READWRITE), "begins kept failed ", FALSE, false},
      {"made under a name of its own",
       [] {
         char name[32];
         return Close(OpenUniqueFile("PROGDIR:table.", name, sizeof name));
       },
       "begins kept "},
      {"no name of its own fits",
       [] {
         char name[8];
         return BOOL(OpenUniqueFile("PROGDIR:table.", name, sizeof name) != nullptr);
       },
       "begins failed ", FALSE},
      {"no file can be made where a folder stands",
       [] { return BOOL(Open("PROGDIR:folder", MODE_NEWFILE) != nullptr); }, "begins failed ", FALSE},
      {"renamed over a folder", [] { return Rename("PROGDIR:table.txt", "PROGDIR:folder"); }, "failed ", FALSE},
      {"renamed", [] { return Rename("PROGDIR:table.txt", "PROGDIR:moved.txt"); }, "kept "},
      {"renamed, and the host could not keep it", [] { return Rename("PROGDIR:table.txt", "PROGDIR:moved.txt"); },
       "kept failed ", FALSE, false},
      {"removed", [] { return DeleteFile("PROGDIR:table.txt"); }, "kept "},
      {"removed, and the host could not keep it", [] { return DeleteFile("PROGDIR:table.txt"); }, "kept ", FALSE,
       false},
      {"a file that is not there, removed", [] { return DeleteFile("PROGDIR:missing.txt"); }, "", FALSE},
      {"sized below nothing",
       [] {
         BPTR file = Open("PROGDIR:table.txt", MODE_READWRITE);
         SetFileSize(file, -1, OFFSET_BEGINNING);
         return Close(file);
       },
       "begins failed kept "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    drawer_.Write("table.txt", "old");
    std::filesystem::remove(drawer_.Path() / "moved.txt");
    std::filesystem::create_directories(drawer_.Path() / "folder");
    host_.heard.clear();
    host_.keeps = c.keeps;
    EXPECT_EQ(c.act(), c.result);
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

TEST_F(FileWriteHooks, ASaveTheHostCouldNotKeepIsMadeGoodByTheNext) {
  const std::string old = HighScoreText(InitialHighScoreTable());
  drawer_.Write("higscore.dat", old);
  LoadHighScores();
  const UBYTE first[kHighScoreNameSize] = "EWA", second[kHighScoreNameSize] = "OLA";
  EnterResult(first, 5);
  host_.keeps = false;
  SaveHighScores();
  // At the next turn the folder holds again what the host keeps: the
  // table as it was.
  host_.keeps = true;
  bool restored = false;
  host_.onWriteBegins = [&] {
    if (!std::exchange(restored, true)) drawer_.Write("higscore.dat", old);
  };
  EnterResult(second, 4);
  SaveHighScores();
  HighScoreTableData both = InitialHighScoreTable();
  EnterHighScore(both, first, 5);
  EnterHighScore(both, second, 4);
  EXPECT_EQ(drawer_.Read("higscore.dat"), HighScoreText(both)) << "each result once";
}
