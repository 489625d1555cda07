#include "records/high_score_file.h"

#include <utility>

#include "platform/dos.h"

namespace {

constexpr CONST_STRPTR kFile = "PROGDIR:higscore.dat";
constexpr CONST_STRPTR kNewFilePrefix = "PROGDIR:higscore.dat.new.";
constexpr CONST_STRPTR kLockFile = "PROGDIR:higscore.dat.lock";
// A save holds the lock for milliseconds; a copy that holds it far longer
// (stopped, say) is not waited for.
constexpr ULONG kLockWait = 5 * TICKS_PER_SECOND;
// Far beyond any table; what lies past it is not read.
constexpr LONG kLongestFile = 1 << 24;

// The lock file is only ever locked, never written: one that another player
// made may be opened for reading only.
BPTR TakeLock() {
  BPTR lock = Open(kLockFile, MODE_READWRITE);
  if (lock == nullptr) lock = Open(kLockFile, MODE_OLDFILE);
  if (lock != nullptr && !LockRecord(lock, 0, 0, REC_EXCLUSIVE, kLockWait)) {
    Close(lock);
    lock = nullptr;
  }
  return lock;
}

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

HighScoreSave::HighScoreSave()
    : lock_(TakeLock()), newFile_(OpenUniqueFile(kNewFilePrefix, newName_, LONG(sizeof newName_))) {}

HighScoreSave::~HighScoreSave() {
  if (newFile_ != nullptr) {
    Close(newFile_);
    DeleteFile(newName_);
  }
  if (lock_ != nullptr) {
    UnLockRecord(lock_, 0, 0);
    Close(lock_);
  }
}

bool HighScoreSave::Finish(const std::string& text) {
  BPTR newFile = std::exchange(newFile_, nullptr);
  if (newFile == nullptr) return WriteInPlace(text);
  const bool written = Write(newFile, text.data(), LONG(text.size())) == LONG(text.size());
  if (Close(newFile) && written) {
    if (Rename(newName_, kFile)) return true;
    DeleteFile(newName_);
    return WriteInPlace(text);
  }
  // Nothing that failed to reach the disk may go over the old table.
  DeleteFile(newName_);
  return false;
}
