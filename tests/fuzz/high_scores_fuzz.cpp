// A high score file from any bytes, through the game's own load and save
// on a headless host: load, save, load again. The second table must be the
// first, and the file written the second time must be the first's bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "records/high_scores.h"
#include "shell/platform/host/headless_host.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

const std::filesystem::path& Drawer() {
  // Never destroyed: the folder is removed after static objects are gone.
  static const auto* drawer = new std::filesystem::path([] {
    // Memory-backed when there is such a folder: a rename over a file on
    // disk can cost milliseconds.
    const std::filesystem::path shm = "/dev/shm";
    const auto base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    auto path = base / ("drabina-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Drawer(), ignored);
    });
    return path;
  }());
  return *drawer;
}

std::string FileBytes() {
  std::ifstream file(Drawer() / "higscore.dat", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool SameTable(const HighScoreTableData& a, const HighScoreTableData& b) {
  for (int row = 0; row < kHighScoreRows; ++row) {
    // A name ends at its first zero; what lies behind it is never written.
    const auto* nameA = reinterpret_cast<const char*>(a.names[row]);
    const auto* nameB = reinterpret_cast<const char*>(b.names[row]);
    if (std::strncmp(nameA, nameB, kHighScoreNameSize) != 0 || a.scores[row] != b.scores[row]) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One host an input: it keeps a trace of every file opened.
  host::HeadlessHost headless({.drawer = Drawer()});
  host::Use(&headless);
  std::ofstream(Drawer() / "higscore.dat", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));

  HighScoreTable = InitialHighScoreTable();
  LoadHighScores();
  const HighScoreTableData first = HighScoreTable;
  Check(SameTable(first, [&] {
    HighScoreTableData table = InitialHighScoreTable();
    ReadHighScoreText({reinterpret_cast<const char*>(data), size}, table);
    return table;
  }()));
  SaveHighScores();
  const std::string written = FileBytes();
  Check(written == HighScoreText(first));

  HighScoreTable = InitialHighScoreTable();
  LoadHighScores();
  Check(SameTable(HighScoreTable, first));
  SaveHighScores();
  Check(FileBytes() == written);
  host::Use(nullptr);
  return 0;
}
