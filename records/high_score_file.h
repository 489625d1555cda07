// PROGDIR:higscore.dat as bytes: read whole, and written so that a failed
// save keeps the old table.
#pragma once

#include <string>

enum class StoredFile { Missing, Read, Unreadable };

// The file's bytes, as far as reading went: Missing when it can't be
// opened, Unreadable when reading failed part of the way.
StoredFile ReadHighScoreFile(std::string& text);
// Replaces the file by `text`; true when the new text is in place.
bool WriteHighScoreFile(const std::string& text);
