// Whether a record's right answer stands out from its wrong ones by its
// form alone, so that a player can pick it without knowing the answer.
#pragma once

#include <optional>
#include <string>

#include "tools/pytania/pytania.h"

namespace pytania {

// What sets the right answer (0 for A to 3 for D) apart, as far as a
// program can tell, or nothing:
// - it alone begins with the preposition the question asks in ("Na jakim
//   kontynencie...?" - "Na Antarktydzie");
// - it lacks a word the three wrong answers share ("III", "von", "lat");
// - its number has decimals, or groups of digits, that theirs lack, or
//   the other way round.
// UTF-8, as the warning says it, and in Polish.
struct Wording {
  std::string english;
  std::string polish;
};
std::optional<Wording> AloneInForm(const Record& record, int right);

}  // namespace pytania
