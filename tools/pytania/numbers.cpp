#include "tools/pytania/numbers.h"

#include <algorithm>
#include <cstdlib>

#include "platform/amigapl.h"
#include "tools/pytania/words.h"

namespace pytania::numbers {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The month names as a date has them, "3 maja", read as AmigaPL.
const std::vector<std::string>& Months() {
  static const std::vector<std::string> months = [] {
    std::vector<std::string> list;
    for (const char* utf8 : {"stycznia", "lutego", "marca", "kwietnia", "maja", "czerwca", "lipca", "sierpnia",
                             "września", "października", "listopada", "grudnia"}) {
      list.push_back(*amigapl::FromUtf8(utf8));
    }
    return list;
  }();
  return months;
}

// The month named by the word right after `end`, if it is one.
std::string MonthAfter(std::string_view text, std::size_t end) {
  if (end >= text.size() || text[end] != ' ') return "";
  const auto after = words::Split(text.substr(end + 1));
  if (after.empty() || !text.substr(end + 1).starts_with(after.front().text)) return "";
  const auto& months = Months();
  const bool month = std::find(months.begin(), months.end(), after.front().lower) != months.end();
  return month ? after.front().lower : "";
}

bool InScoreOrFraction(std::string_view text, const Number& n) {
  auto mark = [](char c) { return c == ':' || c == '/'; };
  return (n.start > 0 && mark(text[n.start - 1])) || (n.end < text.size() && mark(text[n.end]));
}

}  // namespace

std::vector<Number> All(std::string_view text) {
  auto alone = [&](std::size_t at) { return at == 0 || !(IsDigit(text[at - 1]) || words::IsLetter(text[at - 1])); };
  std::vector<Number> numbers;
  for (std::size_t at = 0; at < text.size();) {
    if (!IsDigit(text[at]) || !alone(at)) {
      ++at;
      continue;
    }
    Number number;
    const bool minus = at > 0 && text[at - 1] == '-' && alone(at - 1);
    number.start = minus ? at - 1 : at;
    std::string digits = minus ? "-" : "";
    std::size_t end = at;
    auto take = [&] {
      while (end < text.size() && IsDigit(text[end])) digits += text[end++];
    };
    take();
    auto group = [&](std::size_t from) {
      return from + 4 <= text.size() && text[from] == ' ' && IsDigit(text[from + 1]) && IsDigit(text[from + 2]) &&
             IsDigit(text[from + 3]) && (from + 4 == text.size() || !IsDigit(text[from + 4]));
    };
    while (group(end)) {
      number.grouped = true;
      ++end;
      take();
    }
    if (end + 1 < text.size() && text[end] == ',' && IsDigit(text[end + 1])) {
      digits += '.';
      ++end;
      const std::size_t first = end;
      take();
      number.decimals = static_cast<int>(end - first);
    }
    number.end = end;
    // strtod, not from_chars: the browser build's C++ library reads no floating point with it.
    number.value = std::strtod(digits.c_str(), nullptr);
    numbers.push_back(number);
    at = end;
  }
  return numbers;
}

std::vector<Named> NamedIn(std::string_view text) {
  std::vector<Named> named;
  for (const Number& n : All(text)) {
    if (!InScoreOrFraction(text, n)) named.push_back({n.value, MonthAfter(text, n.end)});
  }
  return named;
}

}  // namespace pytania::numbers
