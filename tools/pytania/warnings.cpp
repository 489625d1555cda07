#include "tools/pytania/warnings.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "platform/amigapl.h"
#include "tools/pytania/answer_form.h"
#include "tools/pytania/numbers.h"
#include "tools/pytania/words.h"

namespace pytania {
namespace {

using words::Word;

// An answer read as a number: the text before it, its value, and the
// first three letters of the unit after it (enough to tell "lat" from
// "maja", while "2 lata" and "5 lat" agree).
struct Amount {
  std::string before;
  double value = 0;
  std::string unit;
};

std::optional<Amount> ReadAmount(std::string_view answer) {
  const auto all = numbers::All(answer);
  if (all.empty()) return std::nullopt;
  const numbers::Number& n = all.front();
  Amount amount{std::string(answer.substr(0, n.start)), n.value};
  const std::size_t unit = answer.find_first_not_of(' ', n.end);
  if (unit != std::string_view::npos) amount.unit = answer.substr(unit, 3);
  return amount;
}

// Answers that differ only in their number are offered in rising order,
// so that the place of the right one tells nothing.
bool NumbersOutOfOrder(const Record& record) {
  std::vector<Amount> amounts;
  for (int k = 0; k < 4; ++k) {
    const auto amount = ReadAmount(record.lines[2 + k]);
    if (!amount) return false;
    if (!amounts.empty() && (amount->before != amounts[0].before || amount->unit != amounts[0].unit)) return false;
    amounts.push_back(*amount);
  }
  for (std::size_t k = 1; k < amounts.size(); ++k) {
    if (amounts[k].value <= amounts[k - 1].value) return true;
  }
  return false;
}

// Returns 0 to 3 for A to D, or -1 when the code is none of the four, as in a source record
// without a single mark. Callers must test for -1 before using it as an index.
int RightAnswer(const Record& record) {
  for (int k = 0; k < 4; ++k) {
    if (record.lines[6] == kCodes[k]) return k;
  }
  return -1;
}

// The space keeps the last word of one line from running into the first of the next.
std::vector<Word> QuestionWords(const Record& record) { return words::Split(record.lines[0] + ' ' + record.lines[1]); }

bool AnyWordSame(const std::vector<Word>& among, const Word& word) {
  return std::any_of(among.begin(), among.end(), [&](const Word& w) { return words::Same(w.lower, word.lower); });
}

// The words of a right answer that none of its record's wrong answers holds.
std::vector<Word> OwnWords(const Record& record, int right) {
  // right must be a real answer, 0 to 3. A word shared with a wrong answer does not single out the
  // right one, so it is dropped.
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

// The words of a question with a capital letter, but not its first word,
// which has one in any case: the common first names among them.
std::vector<Word> QuestionCapitals(const Record& record) {
  std::vector<Word> capitals = QuestionWords(record);
  if (!capitals.empty()) capitals.erase(capitals.begin());
  std::erase_if(capitals, [](const Word& w) { return !w.capital; });
  return capitals;
}

// The names of a question: its distinctive capitals.
std::vector<Word> QuestionNames(const std::vector<Word>& capitals) {
  std::vector<Word> names = capitals;
  std::erase_if(names, [](const Word& w) { return !words::Distinctive(w); });
  return names;
}

// A person's name, first name and surname or more ("Stanisław August",
// "Kazimierz Wielki"): the words of a right answer, all with a capital,
// that a question names only when it names them all.
std::vector<Word> FullName(const std::string& answer) {
  std::vector<Word> name = words::Split(answer);
  std::erase_if(name, [](const Word& w) { return w.lower.size() < 3; });  // initials
  const bool allCapital = std::all_of(name.begin(), name.end(), [](const Word& w) { return w.capital; });
  return name.size() >= 2 && allCapital ? name : std::vector<Word>{};
}

bool ShareAWord(const std::string& a, const std::string& b) {
  const auto inB = words::Split(b);
  for (const Word& w : words::Split(a)) {
    // Words under three bytes and function words are too common to show that two answers mean the
    // same thing.
    if (w.lower.size() >= 3 && !words::FunctionWord(w) && AnyWordSame(inB, w)) return true;
  }
  return false;
}

std::string Quoted(const std::string& amigaPL) { return '"' + amigapl::ToUtf8(amigaPL) + '"'; }
std::string Where(const std::string& file, int line) { return file + ':' + std::to_string(line); }
std::string PolishQuoted(const std::string& amigaPL) { return "„" + amigapl::ToUtf8(amigaPL) + "”"; }
std::string PolishWhere(const std::string& file, int line) {
  return "z pliku " + file + ", wiersz " + std::to_string(line);
}

struct Located {
  const std::string* file;
  const Record* record;
  int right;
  std::vector<Word> capitals;
  std::vector<Word> names;
  std::vector<numbers::Named> numbers;
};

Located Locate(const std::string& file, const Record& record) {
  auto capitals = QuestionCapitals(record);
  auto names = QuestionNames(capitals);
  return {&file,
          &record,
          RightAnswer(record),
          std::move(capitals),
          std::move(names),
          numbers::NamedIn(record.lines[0] + ' ' + record.lines[1])};
}

void SameRecordWarnings(const std::string& file, const Record& record, std::vector<Warning>& out) {
  const int right = RightAnswer(record);
  if (right < 0) return;
  const int line = record.at[2 + right];
  if (const auto form = AloneInForm(record, right)) out.push_back({file, line, "", form->english, form->polish});
  const auto question = QuestionWords(record);
  for (const Word& w : OwnWords(record, right)) {
    if (!AnyWordSame(question, w)) continue;
    out.push_back({file, line, amigapl::ToUtf8(w.lower),
                   "the right answer's " + Quoted(w.text) + " stands in its own question and in no wrong answer",
                   "słowo " + PolishQuoted(w.text) + " dobrej odpowiedzi stoi w jej pytaniu, a w żadnej złej; " +
                       "pytanie ją zdradza"});
    return;
  }
}

// A question that names another record's right number: within a file,
// whose questions can meet in one game, any number; across the files a
// date, or a number of three digits or more, a year most often, which
// stands in two questions seldom by chance.
void NumberWarnings(const Located& x, const std::vector<Located>& all, std::vector<Warning>& out) {
  const std::string& answer = x.record->lines[2 + x.right];
  const auto inAnswer = numbers::All(answer);
  const auto named = numbers::NamedIn(answer);
  if (inAnswer.empty() || named.size() != inAnswer.size()) return;
  const numbers::Named& number = named.front();
  const std::string written = answer.substr(inAnswer.front().start, inAnswer.front().end - inAnswer.front().start);
  for (const Located& y : all) {
    if (y.record == x.record || (y.file != x.file && number.month.empty() && std::abs(number.value) < 100)) continue;
    if (std::find(y.numbers.begin(), y.numbers.end(), number) == y.numbers.end()) continue;
    out.push_back(
        {*x.file, x.record->at[2 + x.right], "",
         "the right answer's " + Quoted(written) + " stands in the question at " + Where(*y.file, y.record->at[0]),
         "liczba " + PolishQuoted(written) + " dobrej odpowiedzi stoi w pytaniu " +
             PolishWhere(*y.file, y.record->at[0]) + "; tamto pytanie ją zdradza"});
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
      const std::string there = Where(*y.file, y.record->at[0]), polishThere = PolishWhere(*y.file, y.record->at[0]);
      if (named == names.rend()) {
        // A name of common words alone, as a king's, is named in full.
        const auto full = k == x.right ? FullName(answer) : std::vector<Word>{};
        const bool inFull = !full.empty() && std::all_of(full.begin(), full.end(),
                                                         [&](const Word& w) { return AnyWordSame(y.capitals, w); });
        if (inFull) {
          out.push_back({*x.file, x.record->at[2 + k], amigapl::ToUtf8(full.back().lower),
                         "the right answer " + Quoted(answer) + " stands in full in the question at " + there,
                         "dobra odpowiedź " + PolishQuoted(answer) + " stoi w całości w pytaniu " + polishThere +
                             "; tamto pytanie ją zdradza"});
        }
        continue;
      }
      if (k == x.right) {
        out.push_back({*x.file, x.record->at[2 + k], amigapl::ToUtf8(named->lower),
                       "the right answer's " + Quoted(named->text) + " stands in the question at " + there,
                       "słowo " + PolishQuoted(named->text) + " dobrej odpowiedzi stoi w pytaniu " + polishThere +
                           "; tamto pytanie ją zdradza"});
      } else if (ShareAWord(answer, y.record->lines[2 + y.right])) {
        out.push_back({*x.file, x.record->at[2 + k], amigapl::ToUtf8(named->lower),
                       std::string("answer ") + char('A' + k) + ' ' + Quoted(answer) +
                           " holds the right answer of the question at " + there + ", which names " +
                           Quoted(named->text),
                       std::string("odpowiedź ") + char('A' + k) + ' ' + PolishQuoted(answer) +
                           " zawiera dobrą odpowiedź pytania " + polishThere + ", które wymienia " +
                           PolishQuoted(named->text) + "; ta odpowiedź podpowiada tamto pytanie"});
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
    for (const Record& record : files[i].records) all.push_back(Locate(files[i].file, record));
  }
  std::vector<Warning> warnings;
  for (const NamedRecords& file : files) {
    std::vector<Warning> ofFile;
    for (const Record& record : file.records) {
      if (NumbersOutOfOrder(record))
        ofFile.push_back({file.file, record.at[0], "", "the numbers of the answers are not in rising order",
                          "liczby odpowiedzi nie rosną od A do D; ułóż je rosnąco, gdziekolwiek wypada dobra"});
    }
    for (const Located& x : all) {
      if (x.file != &file.file) continue;
      SameRecordWarnings(file.file, *x.record, ofFile);
      CrossWarnings(x, all, ofFile);
      if (x.right >= 0) NumberWarnings(x, all, ofFile);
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
      accepted.problems.push_back({number, "expected one word, \" - \" and why the warning is accepted",
                                   "oczekiwano jednego słowa, „ - ” i powodu, dla którego uwagę się przyjmuje"});
      continue;
    }
    accepted.words.insert(amigapl::ToUtf8(split[0].lower));
  }
  return accepted;
}

// Matches with words::Same, the comparison that found the warning, rather than by equal text. A
// warning whose word is empty matches no entry.
bool Accepts(const AcceptedWords& list, const Warning& warning) {
  const auto word = amigapl::FromUtf8(warning.word);
  return word && !word->empty() && std::any_of(list.words.begin(), list.words.end(), [&](const std::string& accepted) {
           // The converted entry is used without a test, so the list must hold words that AmigaPL
           // can write; ParseAccepted makes its entries from AmigaPL text.
           return words::Same(*amigapl::FromUtf8(accepted), *word);
         });
}

}  // namespace pytania
