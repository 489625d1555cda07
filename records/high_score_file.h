// PROGDIR:higscore.dat as bytes: read whole, and written so that a failed
// save keeps the old table and copies of the game saving at once take
// turns.
#pragma once

#include <string>

#include "platform/dos.h"

enum class StoredFile { Missing, Read, Unreadable };

// The file's bytes, as far as reading went: Missing when it can't be
// opened, Unreadable when reading failed part of the way.
StoredFile ReadHighScoreFile(std::string& text);

// One save, from before the table is read again to the new table in place.
// Made first, it takes this copy's turn: the lock beside the table, which
// other copies hold only while they save (where none can be had, the save
// goes on without it), and a new file beside the table that is this save's
// alone. That is also when a host that shares PROGDIR: with other copies of
// the game brings the folder up to date. The turn ends with the save.
class HighScoreSave {
 public:
  HighScoreSave();
  ~HighScoreSave();
  HighScoreSave(const HighScoreSave&) = delete;
  HighScoreSave& operator=(const HighScoreSave&) = delete;

  // Writes `text` into the new file and renames it over the table, or
  // rewrites the table in place when there is no new file or it can't
  // replace the table; true when the new text is in place.
  bool Finish(const std::string& text);

 private:
  char newName_[48] = {};  // before newFile_, which is opened into it
  BPTR lock_ = nullptr;
  BPTR newFile_ = nullptr;
};
