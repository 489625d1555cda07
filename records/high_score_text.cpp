#include <algorithm>
#include <climits>
#include <cstring>

#include "records/high_scores.h"

namespace {

constexpr std::size_t kLongestName = kHighScoreNameSize - 1;

bool IsLeadingSpace(unsigned char c) {
  return c == 0x09 || c == 0x0B || c == 0x0C || c == 0x0D || c == 0x20 || c == 0xA0;
}

// Sign and digits after white space, as far as digits go; no digits give 0.
// Too many digits saturate instead of overflowing.
LONG ScoreOf(std::string_view line) {
  std::size_t at = 0;
  while (at < line.size() && IsLeadingSpace(static_cast<unsigned char>(line[at]))) ++at;
  bool negative = false;
  if (at < line.size() && (line[at] == '+' || line[at] == '-')) negative = line[at++] == '-';
  long long value = 0;
  for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at) {
    value = std::min<long long>(value * 10 + (line[at] - '0'), 1LL << 32);
  }
  if (negative) value = -value;
  return static_cast<LONG>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

void ReadHighScoreText(std::string_view text, HighScoreTableData& table) {
  std::size_t at = 0;
  const auto nextLine = [&](std::string_view& line) {
    if (at >= text.size()) return false;
    const std::size_t end = std::min(text.find('\n', at), text.size());
    line = text.substr(at, end - at);
    at = end + 1;
    return true;
  };
  LONG lastScore = 0;
  std::string_view line;
  for (int row = 0; row < kHighScoreRows; ++row) {
    // Rows the file does not reach keep their name and repeat the last score read.
    if (nextLine(line)) {
      const std::size_t length = std::min(line.size(), kLongestName);
      std::memcpy(table.names[row], line.data(), length);
      table.names[row][length] = 0;
      if (nextLine(line)) lastScore = ScoreOf(line);
    }
    table.scores[row] = lastScore;
  }
}

std::string HighScoreText(const HighScoreTableData& table) {
  std::string text;
  for (int row = 0; row < kHighScoreRows; ++row) {
    const auto* name = reinterpret_cast<const char*>(table.names[row]);
    text.append(name, strnlen(name, kLongestName));
    text += '\n';
    text += std::to_string(table.scores[row]);
    text += '\n';
  }
  return text;
}
