// A folder, a named pipe or a huge file where a picture, a question file or
// the score file belongs: the program says what it says for a file it can't
// load and goes on; it never aborts, never blocks, never reads gigabytes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/scenario/game_fixture.h"

using namespace game_scenes;

namespace {

enum class Stand { Folder, Pipe, Huge };

void Plant(const std::filesystem::path& path, Stand what) {
  std::filesystem::remove(path);
  if (what == Stand::Folder) std::filesystem::create_directory(path);
  if (what == Stand::Pipe) {
    ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
  }
  if (what == Stand::Huge) {
    std::ofstream{path};
    std::filesystem::resize_file(path, 3'000'000'000);  // sparse: a size, no data
  }
}

}  // namespace

TEST(NotAFile, TheProgramReportsItAsAFileThatWontLoadAndGoesOn) {
  const std::string picture = "Wystąpił błąd podczas wczytywania rysunku glowny.jpg!";
  struct Case {
    const char* what;
    const char* file;
    Stand stand;
    std::string output;
  };
  const Case cases[] = {
      {"picture: folder", "grafika/glowny.jpg", Stand::Folder, picture},
      {"picture: pipe", "grafika/glowny.jpg", Stand::Pipe, picture},
      {"picture: 3 GB", "grafika/glowny.jpg", Stand::Huge, picture},
      {"question file: folder", "pytania/latwe.apl", Stand::Folder, "Nie mogę otworzyć pliku!\n"},
      {"question file: pipe", "pytania/latwe.apl", Stand::Pipe, "Nie mogę otworzyć pliku!\n"},
      {"question file: 3 GB", "pytania/latwe.apl", Stand::Huge, "Błąd odczytu pliku!\n"},
      {"score file: folder", "higscore.dat", Stand::Folder, ""},
      {"score file: pipe", "higscore.dat", Stand::Pipe, ""},
      {"score file: 3 GB", "higscore.dat", Stand::Huge, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestDrawer drawer;
    FillDrawer(drawer);
    Plant(drawer.Path() / c.file, c.stand);
    const ProgramRun run = PlayGame(drawer, WrongClick(0) + "close\n");
    EXPECT_EQ(run.output, AmigaPL(c.output));
    EXPECT_EQ(run.held, platform::LiveCounts{});
    EXPECT_EQ(drawer.Names("higscore.dat.new"), std::vector<std::string>{});
    if (c.stand == Stand::Folder && std::string(c.file) == "higscore.dat") {
      EXPECT_TRUE(std::filesystem::is_directory(drawer.Path() / c.file));  // nothing to save into
    } else {
      // The table is saved whole, in place of whatever stood there.
      const std::string saved = drawer.Read("higscore.dat");
      EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 20);
      EXPECT_LT(saved.size(), 400u);
    }
  }
}
