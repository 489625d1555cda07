// The results of this run, in the order they were made, kept so that a save
// which finds the stored table changed by another copy of the game can put
// them into that table.
#pragma once

#include <vector>

#include "records/high_scores.h"

struct NewResult {
  UBYTE name[kHighScoreNameSize];
  LONG score;
};

// Adds a result at the end. Of the results with one score only the first
// ten and the last can end up in any table (a later equal result takes the
// last row's place, an earlier one stays above it), so those in between are
// dropped and the list stays short however long the run.
void KeepNewResult(std::vector<NewResult>& results, const UBYTE (&name)[kHighScoreNameSize], LONG score);
