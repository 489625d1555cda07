// Running the whole program in the test's process, on the headless host,
// in a drawer of the test's own. One run a test: the program's state lives
// in its modules, as it does in a real run.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics.h"
#include "platform/handed_out.h"
#include "platform/host/headless/headless_host.h"
#include "shell/screen_flow.h"

// A temporary folder holding the parts of the program's data a test asks for.
class TestDrawer {
 public:
  TestDrawer();
  ~TestDrawer();
  TestDrawer(const TestDrawer&) = delete;
  TestDrawer& operator=(const TestDrawer&) = delete;

  // Copies data/<folder> of the source tree into the drawer.
  TestDrawer& With(std::string_view folder);
  TestDrawer& WithAll() { return With("fonts").With("grafika").With("pytania"); }
  void Write(const std::filesystem::path& relative, std::string_view bytes) const;
  // The file's bytes; empty when it is missing.
  std::string Read(const std::filesystem::path& relative) const;
  bool Has(const std::filesystem::path& relative) const;
  // The names in the drawer's own folder that start with `prefix`, sorted.
  std::vector<std::string> Names(std::string_view prefix = "") const;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A test that calls the platform directly, with a headless host and a
// drawer of its own as PROGDIR:; it must close every file it opens.
class HostedTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  TestDrawer drawer_;
  host::HeadlessHost host_{{}};
};

// A run of the program as host::RunReplay ends it, and what the host saw.
struct ProgramRun {
  int returnCode = -1;
  bool scriptRanOut = false;
  platform::LiveCounts held{};  // what the program still held when it stopped
  std::string output;           // AmigaPL bytes as PutStr received them
  std::vector<std::string> traced;
  std::map<std::string, BitMap, std::less<>> snaps;
  std::int64_t elapsedTicks = 0;
  std::vector<std::vector<DamageRect>> presents;  // each present's rectangles, in order
  host::HeadlessHost::PresentCounts presented;
  std::vector<ScreenDescription> descriptions;  // every one given, in order
};

// Runs the program from start-up with the script's input, with the drawer
// as PROGDIR:. `prepare` may adjust the host before the program starts
// (withhold a library, say). The program-wide state is as the last run
// left it: FreshProgram() (fresh_program.h) starts afresh.
ProgramRun RunProgram(const TestDrawer& drawer, std::string_view script,
                      std::int64_t clockSeconds = host::HeadlessHost::kDefaultClock,
                      const std::function<void(host::HeadlessHost&)>& prepare = {});

// The same, but after start-up the program goes straight to `first`, with
// no intro: a test of one screen needs no more. With `keyboardPlay` the
// script's keys play as drabina --keyboard takes them.
ProgramRun RunFromScreen(const TestDrawer& drawer, NextScreen first, std::string_view script,
                         std::int64_t clockSeconds = host::HeadlessHost::kDefaultClock, bool keyboardPlay = false);

inline constexpr ULONG kWhite = 0xFFFFFFFF;  // pen 2
inline constexpr ULONG kBlack = 0xFF000000;  // pen 1

// A program run in a process of its own through the shell: its exit status
// and what it wrote to stdout (and stderr, when the command line says 2>&1).
struct ToolRun {
  int status = -1;
  std::string output;
};
ToolRun RunTool(const std::string& commandLine);

// A picture of one colour, by default the window's size.
BitMap SolidPicture(ULONG colour, int width = 640, int height = 480);

// The run's snap of that name; a failure when there is none.
const BitMap& SnapOf(const ProgramRun& run, const std::string& name);

// The pixel at (x, y) of a snap, 0xAARRGGBB.
ULONG PixelAt(const BitMap& bitmap, int x, int y);

// The AmigaPL bytes of a UTF-8 text, for comparing with output.
std::string AmigaPL(std::string_view utf8);
