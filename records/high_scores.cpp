#include "records/high_scores.h"

#include <cstring>

#include "shell/platform/dos.h"

namespace {

constexpr CONST_STRPTR kFile = "PROGDIR:higscore.dat";
constexpr CONST_STRPTR kNewFile = "PROGDIR:higscore.dat.new";
// Far beyond any table; what lies past it is not read.
constexpr LONG kLongestFile = 1 << 24;

}  // namespace

HighScoreTableData InitialHighScoreTable() {
  HighScoreTableData table{};
  for (auto& name : table.names) {
    std::memset(name, ' ', kHighScoreNameSize - 1);
    name[kHighScoreNameSize - 1] = 0;
  }
  return table;
}

HighScoreTableData HighScoreTable = InitialHighScoreTable();

void LoadHighScores() {
  BPTR file = Open(kFile, MODE_OLDFILE);
  if (file == nullptr) return;
  std::string text;
  char chunk[4096];
  for (LONG got; text.size() < std::size_t(kLongestFile) && (got = Read(file, chunk, sizeof chunk)) > 0;) {
    text.append(chunk, std::size_t(got));
  }
  Close(file);
  ReadHighScoreText(text, HighScoreTable);
}

namespace {

// The drawer of a shared install may refuse new files while the table's own
// file takes writes: the file is then rewritten where it stands.
void SaveInPlace(const std::string& text) {
  BPTR file = Open(kFile, MODE_READWRITE);
  if (file == nullptr) return;
  if (Write(file, text.data(), LONG(text.size())) == LONG(text.size())) SetFileSize(file, 0, OFFSET_CURRENT);
  Close(file);
}

}  // namespace

void SaveHighScores() {
  const std::string text = HighScoreText(HighScoreTable);
  BPTR file = Open(kNewFile, MODE_NEWFILE);
  if (file == nullptr) {
    SaveInPlace(text);
    return;
  }
  const bool written = Write(file, text.data(), LONG(text.size())) == LONG(text.size());
  if (!Close(file) || !written || !Rename(kNewFile, kFile)) DeleteFile(kNewFile);
}
