#include "tools/pytania/warnings.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>

#include "platform/amigapl.h"
#include "tools/pytania/words.h"

namespace pytania {
namespace {

using words::Word;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An answer read as a number: the text before it, its value, and the
// first three letters of the unit after it (enough to tell "lat" from
// "maja", while "2 lata" and "5 lat" agree).
struct Number {
  std::string before;
  double value = 0;
  std::string unit;
};

// The first number of an answer that stands on its own (not the 2 of
// "CO2"), with its minus sign, spaces between groups of three digits
// ("30 000") and a decimal comma.
std::optional<Number> ReadNumber(std::string_view answer) {
  auto alone = [&](std::size_t at) { return at == 0 || !(IsDigit(answer[at - 1]) || words::IsLetter(answer[at - 1])); };
  std::size_t start = 0;
  while (start < answer.size() && !(IsDigit(answer[start]) && alone(start))) ++start;
  if (start == answer.size()) return std::nullopt;
  const bool minus = start > 0 && answer[start - 1] == '-' && alone(start - 1);
  std::string digits = minus ? "-" : "";
  std::size_t end = start;
  auto take = [&] {
    while (end < answer.size() && IsDigit(answer[end])) digits += answer[end++];
  };
  take();
  auto group = [&](std::size_t at) {
    return at + 4 <= answer.size() && answer[at] == ' ' && IsDigit(answer[at + 1]) && IsDigit(answer[at + 2]) &&
           IsDigit(answer[at + 3]) && (at + 4 == answer.size() || !IsDigit(answer[at + 4]));
  };
  while (group(end)) {
    ++end;
    take();
  }
  if (end + 1 < answer.size() && answer[end] == ',' && IsDigit(answer[end + 1])) {
    digits += '.';
    ++end;
    take();
  }
  Number number{std::string(answer.substr(0, minus ? start - 1 : start))};
  std::from_chars(digits.data(), digits.data() + digits.size(), number.value);
  const std::size_t unit = answer.find_first_not_of(' ', end);
  if (unit != std::string_view::npos) number.unit = answer.substr(unit, 3);
  return number;
}

// Answers that differ only in their number are offered in rising order,
// so that the place of the right one tells nothing.
bool NumbersOutOfOrder(const Record& record) {
  std::vector<Number> numbers;
  for (int k = 0; k < 4; ++k) {
    const auto number = ReadNumber(record.lines[2 + k]);
    if (!number) return false;
    if (!numbers.empty() && (number->before != numbers[0].before || number->unit != numbers[0].unit)) return false;
    numbers.push_back(*number);
  }
  for (std::size_t k = 1; k < numbers.size(); ++k) {
    if (numbers[k].value <= numbers[k - 1].value) return true;
  }
  return false;
}

int RightAnswer(const Record& record) {
  for (int k = 0; k < 4; ++k) {
    if (record.lines[6] == kCodes[k]) return k;
  }
  return -1;
}

std::vector<Word> QuestionWords(const Record& record) { return words::Split(record.lines[0] + ' ' + record.lines[1]); }

bool AnyWordSame(const std::vector<Word>& among, const Word& word) {
  return std::any_of(among.begin(), among.end(), [&](const Word& w) { return words::Same(w.lower, word.lower); });
}

// The words of a right answer that none of its record's wrong answers holds.
std::vector<Word> OwnWords(const Record& record, int right) {
  std::vector<Word> wrong;
  for (int k = 0; k < 4; ++k) {
    if (k == right) continue;
    for (Word& w : words::Split(record.lines[2 + k])) wrong.push_back(std::move(w));
  }
  std::vector<Word> own;
  for (Word& w : words::Split(record.lines[2 + right])) {
    if (words::Distinctive(w) && !AnyWordSame(wrong, w)) own.push_back(std::move(w));
  }
  return own;
}

// The names of a question: distinctive words with a capital letter, but
// not its first word, which has one in any case.
std::vector<Word> QuestionNames(const Record& record) {
  std::vector<Word> names = QuestionWords(record);
  if (!names.empty()) names.erase(names.begin());
  std::erase_if(names, [](const Word& w) { return !w.capital || !words::Distinctive(w); });
  return names;
}

bool ShareAWord(const std::string& a, const std::string& b) {
  const auto inB = words::Split(b);
  for (const Word& w : words::Split(a)) {
    if (w.lower.size() >= 3 && !words::FunctionWord(w) && AnyWordSame(inB, w)) return true;
  }
  return false;
}

std::string Quoted(const std::string& amigaPL) { return '"' + amigapl::ToUtf8(amigaPL) + '"'; }
std::string Where(const std::string& file, int line) { return file + ':' + std::to_string(line); }

struct Located {
  const std::string* file;
  const Record* record;
  int right;
  std::vector<Word> names;
};

void SameRecordWarnings(const std::string& file, const Record& record, std::vector<Warning>& out) {
  const int right = RightAnswer(record);
  if (right < 0) return;
  const auto question = QuestionWords(record);
  for (const Word& w : OwnWords(record, right)) {
    if (!AnyWordSame(question, w)) continue;
    out.push_back({file, record.at[2 + right], amigapl::ToUtf8(w.lower),
                   "the right answer's " + Quoted(w.text) + " stands in its own question and in no wrong answer"});
    return;
  }
}

void CrossWarnings(const Located& x, const std::vector<Located>& all, std::vector<Warning>& out) {
  for (int k = 0; k < 4; ++k) {
    const std::string& answer = x.record->lines[2 + k];
    std::vector<Word> names = k == x.right ? OwnWords(*x.record, k) : words::Split(answer);
    std::erase_if(names, [](const Word& w) { return !w.capital || !words::Distinctive(w); });
    for (const Located& y : all) {
      if (y.record == x.record || y.right < 0) continue;
      // From the last word on: in a person's name, the surname.
      const auto named =
          std::find_if(names.rbegin(), names.rend(), [&](const Word& w) { return AnyWordSame(y.names, w); });
      if (named == names.rend()) continue;
      const std::string there = Where(*y.file, y.record->at[0]);
      if (k == x.right) {
        out.push_back({*x.file, x.record->at[2 + k], amigapl::ToUtf8(named->lower),
                       "the right answer's " + Quoted(named->text) + " stands in the question at " + there});
      } else if (ShareAWord(answer, y.record->lines[2 + y.right])) {
        out.push_back({*x.file, x.record->at[2 + k], amigapl::ToUtf8(named->lower),
                       std::string("answer ") + char('A' + k) + ' ' + Quoted(answer) +
                           " holds the right answer of the question at " + there + ", which names " +
                           Quoted(named->text)});
      }
    }
  }
}

}  // namespace

std::string Describe(const Warning& warning) {
  return Where(warning.file, warning.line) + ": warning: " + warning.message;
}

std::vector<Warning> FindWarnings(const std::vector<NamedRecords>& files) {
  std::vector<Located> all;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::filesystem::path path(files[i].file);
    const bool twinBefore = std::any_of(files.begin(), files.begin() + i, [&](const NamedRecords& earlier) {
      const std::filesystem::path other(earlier.file);
      return other.stem() == path.stem() && other.extension() != path.extension();
    });
    if (twinBefore) continue;
    for (const Record& record : files[i].records)
      all.push_back({&files[i].file, &record, RightAnswer(record), QuestionNames(record)});
  }
  std::vector<Warning> warnings;
  for (const NamedRecords& file : files) {
    std::vector<Warning> ofFile;
    for (const Record& record : file.records) {
      if (NumbersOutOfOrder(record))
        ofFile.push_back({file.file, record.at[0], "", "the numbers of the answers are not in rising order"});
    }
    for (const Located& x : all) {
      if (x.file != &file.file) continue;
      SameRecordWarnings(file.file, *x.record, ofFile);
      CrossWarnings(x, all, ofFile);
    }
    std::stable_sort(ofFile.begin(), ofFile.end(), [](const Warning& a, const Warning& b) { return a.line < b.line; });
    warnings.insert(warnings.end(), ofFile.begin(), ofFile.end());
  }
  return warnings;
}

AcceptedWords ParseAccepted(std::string_view utf8) {
  AcceptedWords accepted;
  int number = 0;
  for (const std::string_view line : TextLines(utf8)) {
    ++number;
    if (line.empty() || line.starts_with('#')) continue;
    const std::size_t dash = line.find(" - ");
    const auto word = amigapl::FromUtf8(line.substr(0, dash));
    const auto split = word ? words::Split(*word) : std::vector<Word>{};
    if (dash == std::string_view::npos || dash + 3 == line.size() || split.size() != 1 || split[0].text != *word) {
      accepted.problems.push_back({number, "expected one word, \" - \" and why the warning is accepted"});
      continue;
    }
    accepted.words.insert(amigapl::ToUtf8(split[0].lower));
  }
  return accepted;
}

bool Accepts(const AcceptedWords& list, const Warning& warning) {
  const auto word = amigapl::FromUtf8(warning.word);
  return word && !word->empty() && std::any_of(list.words.begin(), list.words.end(), [&](const std::string& accepted) {
           return words::Same(*amigapl::FromUtf8(accepted), *word);
         });
}

}  // namespace pytania
