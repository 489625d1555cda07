#include "tools/pytania/answer_form.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "platform/amigapl.h"
#include "tools/pytania/numbers.h"
#include "tools/pytania/words.h"

namespace pytania {
namespace {

// "w" and "we", "z" and "ze" are one preposition.
std::string Preposition(const std::string& lower) {
  return lower == "we" || lower == "ze" ? lower.substr(0, 1) : lower;
}

// Each word of a text, roman numerals among them, lowercase and as
// written: the forms a reader compares at a glance.
std::map<std::string, std::string> Forms(const std::string& text) {
  std::map<std::string, std::string> forms;
  for (const words::Word& w : words::Split(text, words::Numerals::kKept)) forms.emplace(Preposition(w.lower), w.text);
  return forms;
}

std::optional<Wording> LacksASharedWord(const Record& record, int right) {
  std::optional<std::map<std::string, std::string>> shared;
  for (int k = 0; k < 4; ++k) {
    if (k == right) continue;
    const auto forms = Forms(record.lines[2 + k]);
    if (!shared) {
      shared = forms;
      continue;
    }
    std::erase_if(*shared, [&](const auto& w) { return !forms.count(w.first); });
  }
  for (const auto& w : Forms(record.lines[2 + right])) shared->erase(w.first);
  if (shared->empty()) return std::nullopt;
  const std::string word = amigapl::ToUtf8(shared->begin()->second);
  return Wording{
      "the right answer lacks \"" + word + "\", which the three wrong answers share",
      "dobrej odpowiedzi brak słowa „" + word + "”, które mają trzy złe; napisz wszystkie cztery w jednej " + "formie"};
}

std::string Decimals(int decimals) {
  if (decimals == 0) return "none";
  return std::to_string(decimals) + (decimals == 1 ? " decimal" : " decimals");
}

std::optional<Wording> ANumberOfItsOwnForm(const Record& record, int right) {
  std::vector<numbers::Number> first;
  for (int k = 0; k < 4; ++k) {
    const auto all = numbers::All(record.lines[2 + k]);
    if (all.empty()) return std::nullopt;
    first.push_back(all.front());
  }
  const int a = (right + 1) % 4, b = (right + 2) % 4, c = (right + 3) % 4;
  auto agree = [&](auto field) { return field(first[a]) == field(first[b]) && field(first[a]) == field(first[c]); };
  const auto decimals = [](const numbers::Number& n) { return n.decimals; };
  const auto grouped = [](const numbers::Number& n) { return n.grouped; };
  if (agree(decimals) && first[right].decimals != first[a].decimals) {
    return Wording{"the right answer's number has " + Decimals(first[right].decimals) +
                       " after the comma, the wrong answers' " + Decimals(first[a].decimals),
                   "liczba dobrej odpowiedzi ma " + std::to_string(first[right].decimals) +
                       " cyfr po przecinku, a liczby złych " + std::to_string(first[a].decimals) +
                       "; zapisz wszystkie cztery tak samo"};
  }
  if (agree(grouped) && first[right].grouped != first[a].grouped) {
    return Wording{std::string("the right answer's number alone ") +
                       (first[right].grouped ? "parts its thousands" : "does not part its thousands"),
                   std::string("tylko liczba dobrej odpowiedzi ") +
                       (first[right].grouped ? "dzieli tysiące spacją" : "nie dzieli tysięcy spacją") +
                       "; zapisz wszystkie cztery tak samo"};
  }
  return std::nullopt;
}

// The prepositions a question can open with, as "Nad jaką rzeką...?", and
// the interrogatives that follow them.
bool IsPreposition(const std::string& lower) {
  static const std::set<std::string> list = [] {
    std::set<std::string> set;
    for (const char* utf8 : {"bez", "co", "dla", "do", "na", "nad", "o", "od", "po", "pod", "przed", "przez", "przy",
                             "u", "w", "we", "z", "za", "ze"})
      set.insert(*amigapl::FromUtf8(utf8));
    return set;
  }();
  return list.count(lower) > 0;
}

bool IsInterrogative(const std::string& lower) {
  for (const char* utf8 : {"jak", "któr", "czyj", "ile", "ilu", "kim", "kogo", "czym", "czego", "kto", "co"}) {
    if (lower.starts_with(*amigapl::FromUtf8(utf8))) return true;
  }
  return false;
}

std::optional<Wording> AloneInTheQuestionsCase(const Record& record, int right) {
  const auto question = words::Split(record.lines[0] + ' ' + record.lines[1], words::Numerals::kKept);
  if (question.size() < 2 || !IsPreposition(question[0].lower) || !IsInterrogative(question[1].lower)) {
    return std::nullopt;
  }
  const std::string asked = Preposition(question[0].lower);
  auto opens = [&](int k) {
    const auto answer = words::Split(record.lines[2 + k], words::Numerals::kKept);
    return !answer.empty() && Preposition(answer[0].lower) == asked && record.lines[2 + k].starts_with(answer[0].text);
  };
  for (int k = 0; k < 4; ++k) {
    if (opens(k) != (k == right)) return std::nullopt;
  }
  const std::string opening = amigapl::ToUtf8(question[0].text);
  return Wording{"only the right answer begins with \"" + opening + "\", as the question does",
                 "tylko dobra odpowiedź zaczyna się od „" + opening + "”, jak pytanie; zacznij tak wszystkie " +
                     "cztery albo żadną"};
}

}  // namespace

std::optional<Wording> AloneInForm(const Record& record, int right) {
  if (auto found = AloneInTheQuestionsCase(record, right)) return found;
  if (auto found = LacksASharedWord(record, right)) return found;
  return ANumberOfItsOwnForm(record, right);
}

}  // namespace pytania
