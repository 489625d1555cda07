#include "records/high_score_file.h"

#include "platform/dos.h"

namespace {

constexpr CONST_STRPTR kFile = "PROGDIR:higscore.dat";
constexpr CONST_STRPTR kNewFile = "PROGDIR:higscore.dat.new";
// Far beyond any table; what lies past it is not read.
constexpr LONG kLongestFile = 1 << 24;

// The drawer of a shared install may refuse new files, or the renaming of
// another player's file, while the table's own file takes writes: the file
// is then rewritten where it stands.
bool WriteInPlace(const std::string& text) {
  BPTR file = Open(kFile, MODE_READWRITE);
  if (file == nullptr) return false;
  const bool written =
      Write(file, text.data(), LONG(text.size())) == LONG(text.size()) && SetFileSize(file, 0, OFFSET_CURRENT) >= 0;
  return Close(file) && written;
}

}  // namespace

StoredFile ReadHighScoreFile(std::string& text) {
  text.clear();
  BPTR file = Open(kFile, MODE_OLDFILE);
  if (file == nullptr) return StoredFile::Missing;
  char chunk[4096];
  LONG got = 0;
  while (text.size() < std::size_t(kLongestFile) && (got = Read(file, chunk, sizeof chunk)) > 0) {
    text.append(chunk, std::size_t(got));
  }
  Close(file);
  return got < 0 ? StoredFile::Unreadable : StoredFile::Read;
}

BPTR BeginHighScoreSave() { return Open(kNewFile, MODE_NEWFILE); }

bool FinishHighScoreSave(BPTR newFile, const std::string& text) {
  if (newFile == nullptr) return WriteInPlace(text);
  const bool written = Write(newFile, text.data(), LONG(text.size())) == LONG(text.size());
  if (Close(newFile) && written) {
    if (Rename(kNewFile, kFile)) return true;
    DeleteFile(kNewFile);
    return WriteInPlace(text);
  }
  // Nothing that failed to reach the disk may go over the old table.
  DeleteFile(kNewFile);
  return false;
}
