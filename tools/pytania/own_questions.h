// A player's own questions as the web page takes them: a few files, each
// filling the tier its name gives (latwe.txt, trudniejsze.txt,
// najtrudniejsze.txt, or .apl for the game's own files) or the tiers its
// rows give (a spreadsheet's .csv or .tsv), checked together as `check`
// checks them, and made into the game's question files when nothing stops
// them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/pytania/pytania.h"

namespace pytania {

struct GivenFile {
  std::string name;  // as the player's system names it, UTF-8
  std::string bytes;
};

// One thing to tell the player: where, and what.
struct Finding {
  std::string file;
  int line = 0;      // 0: the file as a whole
  std::string text;  // Polish, UTF-8
  bool operator==(const Finding&) const = default;
};

struct OwnQuestions {
  std::vector<Finding> errors;    // any one keeps the questions from being taken
  std::vector<Finding> warnings;  // advice, as `check` gives it
  // The game's question file of each tier the files fill; all empty while
  // there are errors.
  std::array<std::optional<std::string>, kTiers> tiers;
};

OwnQuestions CheckOwnQuestions(const std::vector<GivenFile>& files, const Measure& measure);

}  // namespace pytania
