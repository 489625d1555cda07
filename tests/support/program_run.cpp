#include "tests/support/program_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/amigapl.h"
#include "platform/host/headless/replay_run.h"
#include "platform/progdir.h"
#include "shell/program.h"
#include "shell/startup.h"

TestDrawer::TestDrawer() {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() / ("drabina-test-" + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

TestDrawer::~TestDrawer() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

TestDrawer& TestDrawer::With(std::string_view folder) {
  const auto source = std::filesystem::path(DRABINA_SOURCE_DIR) / "data" / folder;
  std::filesystem::copy(source, path_ / folder,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  return *this;
}

void TestDrawer::Write(const std::filesystem::path& relative, std::string_view bytes) const {
  std::filesystem::create_directories((path_ / relative).parent_path());
  std::ofstream(path_ / relative, std::ios::binary) << bytes;
}

std::string TestDrawer::Read(const std::filesystem::path& relative) const {
  std::ifstream file(path_ / relative, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

bool TestDrawer::Has(const std::filesystem::path& relative) const { return std::filesystem::exists(path_ / relative); }

std::vector<std::string> TestDrawer::Names(std::string_view prefix) const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    std::string name = entry.path().filename().string();
    if (name.starts_with(prefix)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

ProgramRun Run(const TestDrawer& drawer, std::string_view script, host::HeadlessHost::Options options,
               const std::function<void(host::HeadlessHost&)>& prepare, const std::function<int()>& program) {
  auto parsed = host::ParseScript(script);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    ADD_FAILURE() << "bad script: " << *error;
    return {};
  }
  progdir::Use({drawer.Path()});
  options.keepPresents = options.keepDescriptions = true;
  host::HeadlessHost headless(options, std::move(std::get<host::Script>(parsed)));
  if (prepare) prepare(headless);
  const host::ReplayEnd end = host::RunReplay(headless, program);
  ProgramRun run{.returnCode = end.returnCode, .scriptRanOut = end.scriptRanOut, .held = end.held};
  run.output = headless.Output();
  run.traced = headless.Traced();
  run.snaps = headless.Snaps();
  run.elapsedTicks = headless.ElapsedTicks();
  run.presents = headless.Presents();
  run.presented = headless.Presented();
  run.descriptions = headless.Descriptions();
  return run;
}

}  // namespace

void HostedTest::SetUp() {
  host::Use(&host_);
  progdir::Use({drawer_.Path()});
}

void HostedTest::TearDown() {
  EXPECT_EQ(platform::Live().files, 0u);
  host::Use(nullptr);
}

ProgramRun RunProgram(const TestDrawer& drawer, std::string_view script, std::int64_t clockSeconds,
                      const std::function<void(host::HeadlessHost&)>& prepare) {
  return Run(drawer, script, {.clockSeconds = clockSeconds}, prepare, RunDrabina);
}

ProgramRun RunFromScreen(const TestDrawer& drawer, NextScreen first, std::string_view script, std::int64_t clockSeconds,
                         bool keyboardPlay) {
  return Run(drawer, script, {.clockSeconds = clockSeconds, .keyboardPlay = keyboardPlay}, {}, [first] {
    try {
      Startup();
      RunScreens(first);
    } catch (const ProgramExit& exit) {
      return int(exit.returnCode);
    }
  });
}

ToolRun RunTool(const std::string& commandLine) {
  ToolRun run;
  FILE* pipe = popen(commandLine.c_str(), "r");
  if (pipe == nullptr) return run;
  char chunk[4096];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) run.output.append(chunk, got);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

BitMap SolidPicture(ULONG colour, int width, int height) {
  BitMap bm;
  bm.Width = WORD(width);
  bm.Height = WORD(height);
  bm.Pixels.assign(std::size_t(width) * std::size_t(height), colour);
  return bm;
}

const BitMap& SnapOf(const ProgramRun& run, const std::string& name) {
  static const BitMap none;
  const auto found = run.snaps.find(name);
  EXPECT_NE(found, run.snaps.end()) << "no snap " << name;
  return found == run.snaps.end() ? none : found->second;
}

ULONG PixelAt(const BitMap& bitmap, int x, int y) { return bitmap.Pixels.at(std::size_t(y) * bitmap.Width + x); }

std::string AmigaPL(std::string_view utf8) { return amigapl::FromUtf8(utf8).value(); }
