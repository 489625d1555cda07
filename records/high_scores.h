// The ten best results, best first, and the file they live in between runs.
#pragma once

#include <string>
#include <string_view>

#include "shell/platform/exec.h"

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
// no file can be made beside it, the file is rewritten in place.
void SaveHighScores();

// The file's text read into a table, and a table as the file's text.
void ReadHighScoreText(std::string_view text, HighScoreTableData& table);
std::string HighScoreText(const HighScoreTableData& table);
