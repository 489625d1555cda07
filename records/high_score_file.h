// PROGDIR:higscore.dat as bytes: read whole, and written so that a failed
// save keeps the old table.
#pragma once

#include <string>

#include "platform/dos.h"

enum class StoredFile { Missing, Read, Unreadable };

// The file's bytes, as far as reading went: Missing when it can't be
// opened, Unreadable when reading failed part of the way.
StoredFile ReadHighScoreFile(std::string& text);
// A save in two steps. The first opens the new file beside the table (null
// when none can be made there); a save takes it before it reads the table
// again, as that is when a host that shares PROGDIR: with other copies of
// the game brings the folder up to date. The second writes `text` into it
// and renames it over the table, or rewrites the table in place when there
// is no new file or it can't replace the table; true when the new text is
// in place.
BPTR BeginHighScoreSave();
bool FinishHighScoreSave(BPTR newFile, const std::string& text);
