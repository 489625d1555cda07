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

void SaveHighScores() {
  BPTR file = Open(kNewFile, MODE_NEWFILE);
  if (file == nullptr) return;
  const std::string text = HighScoreText(HighScoreTable);
  const bool written = Write(file, text.data(), LONG(text.size())) == LONG(text.size());
  if (Close(file) && written) {
    Rename(kNewFile, kFile);
  } else {
    DeleteFile(kNewFile);
  }
}
