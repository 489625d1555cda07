#include "records/high_scores.h"

#include <cstring>
#include <optional>
#include <vector>

#include "records/high_score_file.h"
#include "records/new_results.h"

HighScoreTableData InitialHighScoreTable() {
  HighScoreTableData table{};
  for (auto& name : table.names) {
    std::memset(name, ' ', kHighScoreNameSize - 1);
    name[kHighScoreNameSize - 1] = 0;
  }
  return table;
}

HighScoreTableData HighScoreTable = InitialHighScoreTable();

namespace {

// What the file held at the load, and the results entered since: a save
// compares the file with the one and puts the other into it.
std::optional<std::string> LoadedText;
std::vector<NewResult> NewResults;

HighScoreTableData TableOf(std::string_view text) {
  HighScoreTableData table = InitialHighScoreTable();
  ReadHighScoreText(text, table);
  return table;
}

}  // namespace

void LoadHighScores() {
  std::string text;
  if (ReadHighScoreFile(text) != StoredFile::Missing) ReadHighScoreText(text, HighScoreTable);
  LoadedText = HighScoreText(TableOf(text));
  NewResults.clear();
}

bool EnterResult(const UBYTE (&name)[kHighScoreNameSize], LONG level) {
  KeepNewResult(NewResults, name, level);
  return EnterHighScore(HighScoreTable, name, level);
}

void SaveHighScores() {
  HighScoreSave save;
  HighScoreTableData table = HighScoreTable;
  std::string stored;
  // A file that can't be read through tells nothing of who saved.
  if (LoadedText && ReadHighScoreFile(stored) != StoredFile::Unreadable) {
    const HighScoreTableData now = TableOf(stored);
    if (HighScoreText(now) != *LoadedText) {
      table = now;
      for (const NewResult& result : NewResults) EnterHighScore(table, result.name, result.score);
    }
  }
  const std::string text = HighScoreText(table);
  if (!save.Finish(text)) return;
  // The file now holds this run's results: a second save must not add them again.
  HighScoreTable = table;
  LoadedText = text;
  NewResults.clear();
}
