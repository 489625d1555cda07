// Words as the question checks compare them: split from AmigaPL text, the
// common ones set aside, and inflected forms of one word matched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/amigapl.h"
#include "tools/pytania/words.h"

namespace {

using pytania::words::Split;

std::string Lower(const char* utf8) { return Split(*amigapl::FromUtf8(utf8)).at(0).lower; }

TEST(PytaniaWordsTest, SplitsRunsOfLettersAndLeavesOutRomanNumerals) {
  std::vector<std::string> words;
  for (const auto& word : Split(*amigapl::FromUtf8("Jan III Sobieski, Skłodowska-Curie i CO2 (1903)"))) {
    words.push_back(amigapl::ToUtf8(word.lower) + (word.capital ? "^" : ""));
  }
  EXPECT_EQ(words, (std::vector<std::string>{"jan^", "sobieski^", "skłodowska^", "curie^", "i", "co^"}));
}

TEST(PytaniaWordsTest, InflectedFormsOfOneWordAreTheSame) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"Kmicic", "Kmicica", true},        {"Warną", "Warneńczyk", true},
      {"Kraków", "Krakowie", true},       {"Hel", "Helu", true},
      {"Praga", "Pragę", true},           {"Wisła", "Wisłą", true},
      {"pierwszy", "pierwiastek", false}, {"przez", "przebiśnieg", false},
      {"wodór", "woda", false},           {"Mars", "Maria", false},
      {"Hel", "Helena", false},           {"Warną", "Wrocław", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pytania::words::Same(Lower(c.a), Lower(c.b)), c.same) << c.a << " " << c.b;
    EXPECT_EQ(pytania::words::Same(Lower(c.b), Lower(c.a)), c.same) << c.b << " " << c.a;
  }
}

TEST(PytaniaWordsTest, CommonWordsAndShortOnesPointAtNothing) {
  struct Case {
    const char* word;
    bool distinctive;
  };
  const Case cases[] = {
      {"Kmicic", true},    {"Wisła", true},  {"Mars", true},       {"Janko", true}, {"Hel", true},
      {"którego", false},  {"przez", false}, {"Polskiego", false}, {"Jana", false}, {"Wisławy", false},
      {"Czerwoną", false}, {"Górze", false}, {"ul", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pytania::words::Distinctive(Split(*amigapl::FromUtf8(c.word)).at(0)), c.distinctive) << c.word;
  }
}

}  // namespace
