#include <algorithm>

#include "records/high_scores.h"
#include "records/new_results.h"

namespace {

// Bytes up to the first zero, then zeros to the end of the field.
void CopyName(const UBYTE* from, UBYTE* to) {
  bool ended = false;
  for (int i = 0; i < kHighScoreNameSize; ++i) {
    ended = ended || from[i] == 0;
    to[i] = ended ? 0 : from[i];
  }
}

void CopyRow(HighScoreTableData& table, int from, int to) {
  CopyName(table.names[from], table.names[to]);
  table.scores[to] = table.scores[from];
}

}  // namespace

bool EnterHighScore(HighScoreTableData& table, const UBYTE (&name)[kHighScoreNameSize], LONG level) {
  constexpr int kLast = kHighScoreRows - 1;
  if (level < table.scores[kLast]) return false;
  int row = 0;  // where the entry goes
  for (int i = kLast; i >= 0; --i) {
    if (level > table.scores[i]) {
      if (i != kLast) CopyRow(table, i, i + 1);
      continue;
    }
    if (i == kLast) continue;
    row = i + 1;
    break;
  }
  CopyName(name, table.names[row]);
  table.scores[row] = level;
  return true;
}

void KeepNewResult(std::vector<NewResult>& results, const UBYTE (&name)[kHighScoreNameSize], LONG score) {
  const auto sameScore = [score](const NewResult& result) { return result.score == score; };
  if (std::count_if(results.begin(), results.end(), sameScore) > kHighScoreRows) {
    results.erase(std::find_if(results.rbegin(), results.rend(), sameScore).base() - 1);
  }
  NewResult& kept = results.emplace_back();
  CopyName(name, kept.name);
  kept.score = score;
}
