// The ten best results, best first, and the file they live in between runs.
#pragma once

#include <string>
#include <string_view>

#include "platform/exec.h"

inline constexpr int kHighScoreRows = 10;
inline constexpr int kHighScoreNameSize = 14;  // up to 13 bytes and a zero

// Two arrays side by side; row i of both is one entry.
struct HighScoreTableData {
  UBYTE names[kHighScoreRows][kHighScoreNameSize];
  LONG scores[kHighScoreRows];
};

// Every name 13 spaces and a zero, every score 0, until a file is loaded.
extern HighScoreTableData HighScoreTable;

HighScoreTableData InitialHighScoreTable();

// PROGDIR:higscore.dat into the table; a file that can't be opened leaves
// the table as it is.
void LoadHighScores();
// The table into PROGDIR:higscore.dat. The new file is written beside the
// old one and renamed over it, so a failed save keeps the old table; when
// no file can be made beside it, or it can't replace the old one, the file
// is rewritten in place. A table file that can't be written is left alone.
// When the file no longer holds the table that was loaded or last saved
// (another copy of the game saved meanwhile), the results entered since go
// into the table as the file holds it, and that is saved. Copies of the
// game take turns: from reading the file to renaming the new one over it,
// a save holds the lock beside the table.
void SaveHighScores();

// Puts the result below every row with the same or a better score; the
// last row falls off. A result below the last row changes nothing, and
// gives false.
bool EnterHighScore(HighScoreTableData& table, const UBYTE (&name)[kHighScoreNameSize], LONG level);
// A game's result into HighScoreTable, kept for the save too; true when it
// entered the table.
bool EnterResult(const UBYTE (&name)[kHighScoreNameSize], LONG level);

// The file's text read into a table, and a table as the file's text.
void ReadHighScoreText(std::string_view text, HighScoreTableData& table);
std::string HighScoreText(const HighScoreTableData& table);
