// Numbers as a reader sees them in questions and answers: "1918",
// "30 000", "-273,15", and the dates and scores that are not amounts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pytania::numbers {

struct Number {
  std::size_t start = 0;  // its first character in the text, the minus sign if any
  std::size_t end = 0;    // just past its last digit
  double value = 0;
  int decimals = 0;      // digits after the decimal comma
  bool grouped = false;  // thousands parted by spaces, "30 000"
};

// Every number of an AmigaPL text that stands on its own (not the 2 of
// "CO2"), in order, with its minus sign, groups of three digits parted by
// a space and a decimal comma.
std::vector<Number> All(std::string_view text);

// What one number names, so that two texts can be found to name the same
// one: its value, and for a date the month after it ("11 listopada").
struct Named {
  double value = 0;
  std::string month;  // AmigaPL, empty for a plain number
  bool operator==(const Named&) const = default;
};
// The numbers a text names, in order; a score or a fraction ("40:40",
// "2/4") names none.
std::vector<Named> NamedIn(std::string_view text);

}  // namespace pytania::numbers
