// The file calls the question bank and the high score file rely on.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

#include "platform/dos.h"
#include "platform/handed_out.h"
#include "platform/host/headless/headless_host.h"
#include "platform/regular_files.h"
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
      {0, OFFSET_END, 0},         // to the end, from 0
      {0, OFFSET_BEGINNING, 10},  // the size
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

namespace {

enum class Stand { Folder, Pipe };

void Plant(const std::filesystem::path& path, Stand what) {
  if (what == Stand::Folder) std::filesystem::create_directory(path);
  if (what == Stand::Pipe) {
    ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
  }
}

}  // namespace

TEST_F(DosFiles, OnlyRegularFilesOpenAndNothingElseBlocks) {
  // A pipe would block an ordinary open for ever, waiting for a writer.
  struct Case {
    const char* what;
    Stand stand;
    LONG mode;
    bool opens;
  };
  const Case cases[] = {
      {"folder, reading", Stand::Folder, MODE_OLDFILE, false},
      {"folder, read-write", Stand::Folder, MODE_READWRITE, false},
      {"folder, new file", Stand::Folder, MODE_NEWFILE, false},
      {"pipe, reading", Stand::Pipe, MODE_OLDFILE, false},
      {"pipe, read-write", Stand::Pipe, MODE_READWRITE, false},
      {"pipe, new file", Stand::Pipe, MODE_NEWFILE, true},  // a fresh file replaces it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto path = drawer_.Path() / "thing";
    std::filesystem::remove(path);
    Plant(path, c.stand);
    BPTR file = Open("PROGDIR:thing", c.mode);
    EXPECT_EQ(file != nullptr, c.opens);
    if (file == nullptr) continue;
    EXPECT_EQ(Write(file, "x", 1), 1);
    EXPECT_EQ(Close(file), TRUE);
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
  }
}

TEST_F(DosFiles, ANewFileNeverWritesThroughALinkAtItsName) {
  struct Case {
    const char* what;
    void (*link)(const std::filesystem::path& target, const std::filesystem::path& name);
  };
  const Case cases[] = {
      {"symbolic link", [](const auto& target, const auto& name) { std::filesystem::create_symlink(target, name); }},
      {"hard link", [](const auto& target, const auto& name) { std::filesystem::create_hard_link(target, name); }},
      {"link to nowhere", [](const auto&, const auto& name) { std::filesystem::create_symlink("nowhere", name); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(drawer_.Path() / "new.txt");
    std::filesystem::remove(drawer_.Path() / "nowhere");
    drawer_.Write("victim.txt", "not yours");
    c.link(drawer_.Path() / "victim.txt", drawer_.Path() / "new.txt");
    BPTR file = Open("PROGDIR:new.txt", MODE_NEWFILE);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Write(file, "mine", 4), 4);
    EXPECT_EQ(Close(file), TRUE);
    EXPECT_EQ(drawer_.Read("victim.txt"), "not yours");
    EXPECT_FALSE(drawer_.Has("nowhere"));
    EXPECT_FALSE(std::filesystem::is_symlink(drawer_.Path() / "new.txt"));
    EXPECT_EQ(drawer_.Read("new.txt"), "mine");
  }
}

TEST_F(DosFiles, AFileOpenedForReadingAndWritingIsNeverOneBehindALink) {
  struct Case {
    const char* what;
    void (*plant)(const std::filesystem::path& drawer);
    bool opens;
  };
  const Case cases[] = {
      {"symbolic link", [](const auto& d) { std::filesystem::create_symlink(d / "victim.txt", d / "table.txt"); },
       false},
      {"link to nowhere", [](const auto& d) { std::filesystem::create_symlink("nowhere", d / "table.txt"); }, false},
      // Writing it would change the file under its other name too.
      {"hard link", [](const auto& d) { std::filesystem::create_hard_link(d / "victim.txt", d / "table.txt"); }, false},
      {"a file of its own", [](const auto& d) { std::ofstream(d / "table.txt") << "old"; }, true},
      {"nothing", [](const auto&) {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* name : {"table.txt", "nowhere"}) std::filesystem::remove(drawer_.Path() / name);
    drawer_.Write("victim.txt", "not yours");
    c.plant(drawer_.Path());
    BPTR file = Open("PROGDIR:table.txt", MODE_READWRITE);
    EXPECT_EQ(file != nullptr, c.opens);
    if (file != nullptr) {
      EXPECT_EQ(Write(file, "mine", 4), 4);
      EXPECT_EQ(Close(file), TRUE);
      EXPECT_EQ(drawer_.Read("table.txt").substr(0, 4), "mine");
    }
    EXPECT_EQ(drawer_.Read("victim.txt"), "not yours");
    EXPECT_FALSE(drawer_.Has("nowhere"));
  }
}

TEST_F(DosFiles, NothingButARegularFileIsEverOpened) {
  // Opening some devices has effects (a tape rewinds, a terminal is taken),
  // so refusing one once it is open is too late. The kernel reports every
  // open of a watched file.
  const auto path = drawer_.Path() / "thing";
  struct Plant {
    const char* what;
    int (*make)(const char* path);
  };
  const Plant plants[] = {
      {"named pipe", [](const char* p) { return mkfifo(p, 0666); }},
      {"device", [](const char* p) { return mknod(p, S_IFCHR | 0666, makedev(1, 3)); }},  // as /dev/null
  };
  struct Opener {
    const char* what;
    std::function<bool()> opens;
  };
  const Opener openers[] = {
      {"Open, reading", [] { return Open("PROGDIR:thing", MODE_OLDFILE) != nullptr; }},
      {"Open, reading and writing", [] { return Open("PROGDIR:thing", MODE_READWRITE) != nullptr; }},
      {"read whole", [&] { return platform::ReadWholeFile(path, 1 << 20).has_value(); }},
  };
  for (const Plant& plant : plants) {
    SCOPED_TRACE(plant.what);
    std::filesystem::remove(path);
    if (plant.make(path.c_str()) != 0) {
      std::cout << "no " << plant.what << " can be made here (" << std::strerror(errno) << "); not tried\n";
      continue;
    }
    for (const Opener& opener : openers) {
      SCOPED_TRACE(opener.what);
      const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
      ASSERT_GE(watch, 0);
      ASSERT_GE(inotify_add_watch(watch, path.c_str(), IN_OPEN), 0);
      EXPECT_FALSE(opener.opens());
      char event[sizeof(inotify_event) + 256];
      EXPECT_LT(read(watch, event, sizeof event), 0) << "it was opened";
      close(watch);
    }
  }
}

TEST_F(DosFiles, AFileRenamedOverAnotherTakesItsMode) {
  for (const std::filesystem::perms mode : {std::filesystem::perms(0600), std::filesystem::perms(0664)}) {
    SCOPED_TRACE(int(mode));
    drawer_.Write("table.txt", "old");
    std::filesystem::permissions(drawer_.Path() / "table.txt", mode);
    BPTR file = Open("PROGDIR:table.new", MODE_NEWFILE);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Close(file), TRUE);
    EXPECT_EQ(Rename("PROGDIR:table.new", "PROGDIR:table.txt"), TRUE);
    EXPECT_EQ(std::filesystem::status(drawer_.Path() / "table.txt").permissions(), mode);
    EXPECT_EQ(drawer_.Read("table.txt"), "");
  }
}

TEST_F(DosFiles, PositionsBeyondALongAreSeekErrors) {
  // Sparse files: no disk space, only the size. Cut to 32 bits, 3 GB would
  // read as a negative size and 5 GiB as 1 GiB.
  for (const std::uintmax_t size : {std::uintmax_t(3'000'000'000), std::uintmax_t(5) << 30}) {
    SCOPED_TRACE(size);
    drawer_.Write("huge.apl", "");
    std::filesystem::resize_file(drawer_.Path() / "huge.apl", size);
    BPTR file = Open("PROGDIR:huge.apl", MODE_OLDFILE);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Seek(file, 0, OFFSET_END), 0);         // to the end, from 0
    EXPECT_EQ(Seek(file, 0, OFFSET_BEGINNING), -1);  // the size does not fit
    EXPECT_EQ(Seek(file, 0, OFFSET_CURRENT), -1);    // nor does where it stays
    EXPECT_EQ(Close(file), TRUE);
  }
}

TEST_F(DosFiles, SetFileSizeCutsWhatARewriteLeftBehind) {
  drawer_.Write("table.txt", "0123456789");
  BPTR file = Open("PROGDIR:table.txt", MODE_READWRITE);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Write(file, "abc", 3), 3);
  EXPECT_EQ(SetFileSize(file, 0, OFFSET_CURRENT), 3);
  EXPECT_EQ(Seek(file, 0, OFFSET_CURRENT), 3);
  EXPECT_EQ(SetFileSize(file, 1, OFFSET_BEGINNING), 1);
  EXPECT_EQ(SetFileSize(file, -2, OFFSET_BEGINNING), -1);
  EXPECT_EQ(Close(file), TRUE);
  EXPECT_EQ(drawer_.Read("table.txt"), "a");
}

TEST_F(DosFiles, AUniqueFileTakesANameNoFileHad) {
  // Files at names the prefix could give: none may be taken or emptied.
  for (const char* taken : {"t.", "t.aaaaaa", "t.zzzzzz", "t.000000"}) drawer_.Write(taken, "someone's");
  std::vector<std::string> made;
  for (int i = 0; i < 20; ++i) {
    char name[17] = {};  // exactly the name and its zero
    BPTR file = OpenUniqueFile("PROGDIR:t.", name, sizeof name);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Write(file, "mine", 4), 4);
    EXPECT_EQ(Close(file), TRUE);
    const std::string made_name(name);
    ASSERT_TRUE(made_name.starts_with("PROGDIR:t.") && made_name.size() == 16) << made_name;
    EXPECT_EQ(drawer_.Read(made_name.substr(8)), "mine");
    made.push_back(made_name);
  }
  std::sort(made.begin(), made.end());
  EXPECT_EQ(std::unique(made.begin(), made.end()), made.end());
  for (const char* taken : {"t.", "t.aaaaaa", "t.zzzzzz", "t.000000"}) EXPECT_EQ(drawer_.Read(taken), "someone's");
  // A name that would not fit, a volume that does not exist, a folder that
  // is a file: no file.
  char small[17] = {};
  EXPECT_EQ(OpenUniqueFile("PROGDIR:tt.", small, sizeof small), nullptr);
  EXPECT_EQ(OpenUniqueFile("SYS:t.", small, sizeof small), nullptr);
  EXPECT_EQ(OpenUniqueFile("PROGDIR:t./", small, sizeof small), nullptr);
  EXPECT_EQ(platform::Live().files, 0u);
}

namespace {

// Another process that opens the file and locks it, then does what it is
// told through the pipe: 'u' lets go of the lock, 'c' closes the file, 'w'
// waits to be killed. It writes one byte once it holds the lock.
struct LockHolder {
  pid_t pid = -1;
  int orders = -1, holds = -1;

  explicit LockHolder(CONST_STRPTR name) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
    pid = fork();
    if (pid == 0) {
      BPTR file = Open(name, MODE_READWRITE);
      if (file == nullptr || !LockRecord(file, 0, 0, REC_EXCLUSIVE, 0)) _exit(1);
      if (write(fromChild[1], "l", 1) != 1) _exit(1);
      char order = 0;
      while (read(toChild[0], &order, 1) == 1) {
        if (order == 'u') UnLockRecord(file, 0, 0);
        if (order == 'c') Close(file);
        if (write(fromChild[1], "d", 1) != 1) _exit(1);
      }
      _exit(0);
    }
    close(toChild[0]);
    close(fromChild[1]);
    orders = toChild[1];
    holds = fromChild[0];
    char locked = 0;
    if (read(holds, &locked, 1) != 1) pid = -1;
  }
  void Order(char order) const {
    char done = 0;
    ASSERT_EQ(write(orders, &order, 1), 1);
    ASSERT_EQ(read(holds, &done, 1), 1);
  }
  ~LockHolder() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    close(orders);
    close(holds);
  }
};

}  // namespace

TEST_F(DosFiles, ALockIsHeldByOneProgramAtATime) {
  struct Case {
    const char* what;
    char order;  // what the holder does before this program asks; 0 nothing, 'k' is killed
    BOOL got;
  };
  const Case cases[] = {
      {"held by another program", 0, FALSE},
      {"let go", 'u', TRUE},
      {"its file closed", 'c', TRUE},
      {"its holder killed", 'k', TRUE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LockHolder holder("PROGDIR:table.lock");
    ASSERT_GT(holder.pid, 0);
    if (c.order == 'k') {
      kill(holder.pid, SIGKILL);
      waitpid(holder.pid, nullptr, 0);
      holder.pid = -1;
    } else if (c.order != 0) {
      holder.Order(c.order);
    }
    BPTR file = Open("PROGDIR:table.lock", MODE_OLDFILE);
    ASSERT_NE(file, nullptr);
    // A tenth of a second to wait: the holder lets go of nothing meanwhile.
    EXPECT_EQ(LockRecord(file, 0, 0, REC_EXCLUSIVE, 5), c.got);
    EXPECT_EQ(UnLockRecord(file, 0, 0), TRUE);
    EXPECT_EQ(Close(file), TRUE);
  }
  // Only an exclusive lock is offered.
  BPTR file = Open("PROGDIR:table.lock", MODE_OLDFILE);
  EXPECT_EQ(LockRecord(file, 0, 0, REC_EXCLUSIVE + 1, 0), FALSE);
  Close(file);
  EXPECT_EQ(LockRecord(nullptr, 0, 0, REC_EXCLUSIVE, 0), FALSE);
}

TEST_F(DosFiles, ALockLetGoWhileAnotherWaitsIsTaken) {
  LockHolder holder("PROGDIR:table.lock");
  ASSERT_GT(holder.pid, 0);
  BPTR file = Open("PROGDIR:table.lock", MODE_OLDFILE);
  ASSERT_NE(file, nullptr);
  // The holder lets go a moment after this program begins to wait for it.
  const pid_t letGo = fork();
  if (letGo == 0) {
    usleep(200000);
    kill(holder.pid, SIGKILL);
    _exit(0);
  }
  EXPECT_EQ(LockRecord(file, 0, 0, REC_EXCLUSIVE, 10 * TICKS_PER_SECOND), TRUE);
  waitpid(letGo, nullptr, 0);
  Close(file);
}
