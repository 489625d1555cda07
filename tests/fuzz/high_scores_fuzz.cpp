// A high score file from any bytes, through the game's own load and save
// on a headless host: load, save, load again. The second table must be the
// first, the file written the second time must be the first's bytes, and
// the file written is twenty lines whose names are the input's own.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/headless/headless_host.h"
#include "platform/progdir.h"
#include "records/high_scores.h"
#include "tests/fuzz/check.h"

namespace {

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

// Plain system calls, not file streams: each stream takes a buffer and
// several calls of its own, and the file round trips are most of an
// input's time.
const std::string& TablePath() {
  static const std::string* path = new std::string((Drawer() / "higscore.dat").string());
  return *path;
}

std::string FileBytes() {
  std::string bytes;
  const int file = open(TablePath().c_str(), O_RDONLY | O_CLOEXEC);
  char chunk[4096];
  for (ssize_t got; file >= 0 && (got = read(file, chunk, sizeof chunk)) > 0;) bytes.append(chunk, std::size_t(got));
  if (file >= 0) close(file);
  return bytes;
}

void WriteFile(const std::uint8_t* data, std::size_t size) {
  const int file = open(TablePath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  Check(file >= 0 && write(file, data, size) == ssize_t(size));
  close(file);
}

// The name line of each row: the input's line, cut at 13 bytes and at a
// zero byte; 13 spaces for a row the input does not reach.
std::vector<std::string> ExpectedNames(std::string_view input) {
  std::vector<std::string> names;
  std::size_t at = 0;
  for (int row = 0; row < kHighScoreRows; ++row) {
    if (at >= input.size()) {
      names.emplace_back(kHighScoreNameSize - 1, ' ');
      continue;
    }
    const std::size_t end = std::min(input.find('\n', at), input.size());
    std::string name(input.substr(at, std::min<std::size_t>(end - at, kHighScoreNameSize - 1)));
    names.push_back(name.substr(0, name.find('\0')));
    at = end + 1;
    const std::size_t scoreEnd = at < input.size() ? std::min(input.find('\n', at), input.size()) : at;
    at = scoreEnd + 1;
  }
  return names;
}

// Name, LF, a decimal score, LF, for every row.
bool WrittenAsTwentyLines(const std::string& written, const std::vector<std::string>& names) {
  std::size_t at = 0;
  for (const std::string& name : names) {
    if (written.compare(at, name.size() + 1, name + '\n') != 0) return false;
    at += name.size() + 1;
    const std::size_t end = written.find('\n', at);
    if (end == std::string::npos) return false;
    std::string_view score(written.data() + at, end - at);
    if (!score.empty() && score.front() == '-') score.remove_prefix(1);
    if (score.empty() || score.size() > 10 || score.find_first_not_of("0123456789") != std::string_view::npos) {
      return false;
    }
    at = end + 1;
  }
  return at == written.size();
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
  host::HeadlessHost headless({});
  host::Use(&headless);
  progdir::Use({Drawer()});
  WriteFile(data, size);

  HighScoreTable = InitialHighScoreTable();
  LoadHighScores();
  const HighScoreTableData first = HighScoreTable;
  SaveHighScores();
  const std::string written = FileBytes();
  Check(WrittenAsTwentyLines(written, ExpectedNames({reinterpret_cast<const char*>(data), size})));

  HighScoreTable = InitialHighScoreTable();
  LoadHighScores();
  Check(SameTable(HighScoreTable, first));
  SaveHighScores();
  Check(FileBytes() == written);
  host::Use(nullptr);
  return 0;
}
