// Every screen of the game, drawn from the real pictures, font and
// questions, against the README's screenshots, pixel for pixel. A screen
// that differs is written as the game drew it to docs/screenshots/actual/
// (kept out of git), to hold beside its screenshot. After a deliberate
// change of the pictures, the font or the questions, remake them:
//   DRABINA_REFRESH_GOLDEN=1 build/tests/drabina_tests --gtest_filter='GoldenScreens.*'
// (tools/screenshots.sh does just that).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/host/headless/png_file.h"
#include "tests/support/program_run.h"

namespace {

const std::filesystem::path kGoldenDir = std::filesystem::path(DRABINA_SOURCE_DIR) / "docs/screenshots";
const std::filesystem::path kActualDir = kGoldenDir / "actual";
const std::filesystem::path kScript = std::filesystem::path(DRABINA_SOURCE_DIR) / "tools/screenshots.replay";
constexpr std::int64_t kClock = 1767225600;  // the script's answers hold for this clock's draws

std::string TableWithFiveResults() {
  std::string table = "ALA\n12\nBARTEK\n9\nZOSIA\n8\nKUBA\n5\nOLA\n4\n";
  for (int row = 5; row < 10; ++row) table += "             \n0\n";
  return table;
}

}  // namespace

TEST(GoldenScreens, EveryScreenLooksAsItsScreenshot) {
  TestDrawer drawer;
  drawer.WithAll().Write("higscore.dat", TableWithFiveResults());
  std::ifstream file(kScript);
  std::stringstream script;
  script << file.rdbuf();
  const ProgramRun run = RunProgram(drawer, script.str(), kClock);
  ASSERT_EQ(run.returnCode, 0);
  ASSERT_EQ(run.output, "");
  ASSERT_EQ(run.snaps.size(), 8u);

  const bool refresh = std::getenv("DRABINA_REFRESH_GOLDEN") != nullptr;
  for (const auto& [name, frame] : run.snaps) {
    SCOPED_TRACE(name);
    const auto golden = kGoldenDir / (name + ".png");
    if (refresh) {
      ASSERT_TRUE(png_file::Write(golden, frame));
      continue;
    }
    const auto expected = png_file::Read(golden);
    ASSERT_TRUE(expected.has_value()) << "no screenshot " << golden;
    ASSERT_EQ(frame.Width, expected->Width) << "width differs from " << golden;
    ASSERT_EQ(frame.Height, expected->Height) << "height differs from " << golden;
    ASSERT_EQ(frame.Pixels.size(), expected->Pixels.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < frame.Pixels.size(); ++i) {
      differing += frame.Pixels[i] != expected->Pixels[i];
    }
    const auto actual = kActualDir / (name + ".png");
    std::filesystem::remove(actual);
    if (differing == 0) continue;
    std::filesystem::create_directories(kActualDir);
    ADD_FAILURE() << differing << " pixels differ from " << golden << "; the game drew "
                  << (png_file::Write(actual, frame) ? actual.string()
                                                     : "what could not be written to " + actual.string());
  }
  // A refresh compared nothing: it must not read as a pass.
  if (refresh) GTEST_SKIP() << "goldens remade in " << kGoldenDir << "; nothing was compared";
}
