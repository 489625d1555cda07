// The four answers on the game screen, A to D: where each is written, where
// a click chooses it, and the code the question file names it by.
#pragma once

#include <string_view>

#include "platform/exec.h"
#include "shell/places.h"

struct AnswerField {
  Point textAt;  // where the answer's baseline starts
  Rectangle hit;
  LONG code;                   // the question file's right-answer code for it
  std::string_view letter;     // as the picture shows it before the text
  std::string_view shortcuts;  // keys that choose it in keyboard play
};

inline constexpr AnswerField kAnswerFields[4] = {
    {{65, 403}, {63, 382, 289, 415}, 1000, "A", "A1"},
    {{345, 403}, {341, 382, 569, 415}, 100, "B", "B2"},
    {{65, 450}, {63, 430, 289, 465}, 10, "C", "C3"},
    {{345, 450}, {341, 430, 569, 465}, 1, "D", "D4"},
};
