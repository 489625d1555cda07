// A table file the player may not write is left alone, as designed, even
// where the drawer takes new files; one the player may write is saved, even
// where the drawer lets only a file's owner replace it; a replaced table
// keeps its mode. The game runs as another player than root, whom no
// protection stops; run by a player who is not root, the cases of the
// player's own table run as that player.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "records/high_scores.h"
#include "tests/scenario/another_player.h"
#include "tests/support/program_run.h"

namespace fs = std::filesystem;

TEST(AnotherPlayersTable, ATableIsSavedWhenThePlayerMayWriteItAndKeepsItsMode) {
  // Root plays as 'nobody', with root as the other player; any other user
  // plays as itself, and has no other player's file to try.
  const std::optional<std::string> as = AsAnotherPlayer();
  const bool root = geteuid() == 0;
  const passwd* nobody = getpwnam("nobody");
  const group* nogroup = getgrnam("nogroup");
  if (!as || (root && (nobody == nullptr || nogroup == nullptr))) {
    GTEST_SKIP() << "root needs setpriv (util-linux) and a player 'nobody' to run as another player";
  }
  const uid_t player = root ? nobody->pw_uid : geteuid();
  const gid_t players = root ? nogroup->gr_gid : getegid();
  TestDrawer drawer;
  drawer.WithAll();
  drawer.Write("close.replay", "tick\nclose\n");
  HighScoreTableData table = InitialHighScoreTable();
  ReadHighScoreText("PIERWSZY\n12\nDRUGI\n9\n", table);
  const std::string saved = HighScoreText(table);
  const std::string old = saved + "PONAD\n3\n";  // more than any save writes
  struct Case {
    const char* what;
    fs::perms drawerPerms;
    bool playersOwn;
    fs::perms tablePerms;
    bool isSaved;
  };
  const Case cases[] = {
      {"a shared drawer where only owners replace files; another's table that takes writes", fs::perms(01777), false,
       fs::perms(0666), true},
      {"another's table that the player may not write", fs::perms(0777), false, fs::perms(0644), false},
      {"the player's own table made read-only", fs::perms(0777), true, fs::perms(0444), false},
      {"the player's own table for the player alone", fs::perms(0777), true, fs::perms(0600), true},
  };
  const fs::path tableFile = drawer.Path() / "higscore.dat";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.playersOwn && !root) {
      std::cout << "skipped, as no other player's file can be made: " << c.what << "\n";
      continue;
    }
    for (const std::string& name : drawer.Names("higscore.dat")) fs::remove(drawer.Path() / name);
    drawer.Write("higscore.dat", old);
    if (root) ASSERT_EQ(chown(tableFile.c_str(), c.playersOwn ? player : 0, c.playersOwn ? players : 0), 0);
    fs::permissions(tableFile, c.tablePerms);
    fs::permissions(drawer.Path(), c.drawerPerms);
    const ToolRun run = RunTool(*as + "'" + DRABINA_REPLAY + "' --progdir '" + drawer.Path().string() + "' '" +
                                (drawer.Path() / "close.replay").string() + "' 2>&1");
    fs::permissions(drawer.Path(), fs::perms(0755));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(drawer.Read("higscore.dat"), c.isSaved ? saved : old);
    struct stat status {};
    ASSERT_EQ(stat(tableFile.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, unsigned(c.tablePerms));
    EXPECT_EQ(drawer.Names("higscore.dat.new"), std::vector<std::string>{});
  }
}
