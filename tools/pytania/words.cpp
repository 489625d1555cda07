#include "tools/pytania/words.h"

#include <algorithm>
#include <set>

#include "platform/amigapl.h"

namespace pytania::words {
namespace {

// Read with ó as o and compared whole.
constexpr const char* kFunctionWords[] = {
    "aby",    "albo",   "ale",   "ani",   "bardzo", "bez",     "być",    "był",    "była",    "było",   "były",
    "byli",   "coś",    "czego", "czemu", "czy",    "czyj",    "czyja",  "czyje",  "czym",    "dla",    "gdy",
    "gdzie",  "ich",    "ile",   "ilu",   "jak",    "jaki",    "jaka",   "jakie",  "jakiego", "jakiej", "jakim",
    "jakich", "jako",   "jego",  "jej",   "jest",   "już",     "kiedy",  "kim",    "kimś",    "kogo",   "komu",
    "kto",    "ktoś",   "który", "która", "które",  "którego", "której", "którym", "których", "lub",    "mają",
    "mieć",   "między", "nad",   "nich",  "nie",    "niej",    "nim",    "niż",    "około",   "oraz",   "pod",
    "przed",  "przez",  "przy",  "się",   "tak",    "także",   "tego",   "tej",    "ten",     "też",    "tych",
    "tylko",  "tym",    "wśród", "żeby",
};

// Words and first names that many questions share; each stands for the
// words it begins, its own forms among them ("polski", "polskiego").
constexpr const char* kCommonWords[] = {
    "adam",           "aleksander",      "aleksandra", "alexander",  "andrzej",  "anna",     "august",
    "biały",          "bolesław",        "charles",    "christian",  "czarny",   "czerwony", "człowiek",
    "drugi",          "eliza",           "fryderyk",   "george",     "góra",     "górze",    "hans",
    "henryk",         "ignacy",          "jan",        "jerzy",      "john",     "juliusz",  "józef",
    "karol",          "kazimierz",       "konrad",     "krzysztof",  "król",     "ludwig",   "ludwik",
    "marek",          "maria",           "michał",     "mikołaj",    "narodowy", "naród",    "niebieski",
    "nowy",           "nowym",           "pan",        "paul",       "paweł",    "pawła",    "pierwszy",
    "piotr",          "polska",          "polski",     "południowy", "północny", "robert",   "rok",
    "rzeczpospolita", "rzeczypospolita", "stanisław",  "stary",      "stefan",   "steve",    "tadeusz",
    "thomas",         "tomasz",          "trzeci",     "vincent",    "wiek",     "wielki",   "william",
    "wisława",        "wojciech",        "wschodni",   "władysław",  "zachodni", "zielony",  "ziemia",
    "zofia",          "zygmunt",         "złoty",      "świat",      "święty",   "żółty",
};

bool IsUpper(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7);
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (IsUpper(static_cast<unsigned char>(c))) c = static_cast<char>(c + 0x20);
  }
  return lower;
}

std::string FoldO(std::string_view lower) {
  std::string folded(lower);
  std::replace(folded.begin(), folded.end(), "ó"_apl[0], 'o');
  return folded;
}

bool IsVowel(char c) { return "aeiouyąęàáãäåèéìíòõöùüýÿ"_apl.find(c) != std::string_view::npos; }

std::string Stem(std::string_view lower) {
  std::string stem = FoldO(lower);
  while (!stem.empty() && IsVowel(stem.back())) stem.pop_back();
  return stem;
}

// `word` is a form of `stem`'s word, or a word that begins with it.
bool Begins(const std::string& stem, const std::string& word) {
  return stem.size() >= 4 ? word.starts_with(stem) : stem == word && stem.size() >= 3;
}

bool RomanNumeral(std::string_view text) { return text.find_first_not_of("IVXLCDM") == std::string_view::npos; }

}  // namespace

bool IsLetter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= 0xC0 && byte != 0xD7 && byte != 0xF7);
}

std::vector<Word> Split(std::string_view amigaPL, Numerals numerals) {
  std::vector<Word> words;
  for (std::size_t at = 0; at < amigaPL.size();) {
    if (!IsLetter(amigaPL[at])) {
      ++at;
      continue;
    }
    const std::size_t start = at;
    while (at < amigaPL.size() && IsLetter(amigaPL[at])) ++at;
    const std::string_view text = amigaPL.substr(start, at - start);
    if (numerals == Numerals::kLeftOut && RomanNumeral(text)) continue;
    words.push_back({std::string(text), Lower(text), IsUpper(static_cast<unsigned char>(text[0]))});
  }
  return words;
}

bool FunctionWord(const Word& word) {
  static const std::set<std::string> list = [] {
    std::set<std::string> set;
    for (const char* utf8 : kFunctionWords) set.insert(FoldO(*amigapl::FromUtf8(utf8)));
    return set;
  }();
  return list.count(FoldO(word.lower)) > 0;
}

bool Distinctive(const Word& word) {
  static const std::vector<std::string> stems = [] {
    std::vector<std::string> list;
    for (const char* utf8 : kCommonWords) list.push_back(Stem(*amigapl::FromUtf8(utf8)));
    return list;
  }();
  if (word.lower.size() < 3 || FunctionWord(word)) return false;
  const std::string stem = Stem(word.lower);
  return std::none_of(stems.begin(), stems.end(), [&](const std::string& c) { return Begins(c, stem); });
}

bool Same(std::string_view lowerA, std::string_view lowerB) {
  const std::string a = Stem(lowerA), b = Stem(lowerB);
  return a.size() <= b.size() ? Begins(a, b) : Begins(b, a);
}

}  // namespace pytania::words
