// A player's own questions as the web page takes them: files named for
// their tier, question files and sheets, checked together; what stops
// them is told in Polish with its file and line, and only questions
// without an error become the tiers' question files.
#include "tools/pytania/own_questions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const pytania::Measure& Font() {
  static const auto measure = pytania::LoadMeasure(DRABINA_SOURCE_DIR "/data/fonts/xhelveticapl/15");
  if (!measure) std::abort();
  return *measure;
}

// `count` questions of a source, each named by `name` and its number.
std::string Source(int count, const std::string& name) {
  std::string source;
  for (int i = 0; i < count; ++i)
    source += name + " " + std::to_string(i) + "?\n*A) Tak\nB) Nie\nC) Może\nD) Nigdy\n\n";
  return source;
}

std::string Sheet(int count, int tier) {
  std::string sheet = "poziom;pytanie;A;B;C;D;dobra\n";
  for (int i = 0; i < count; ++i)
    sheet += std::to_string(tier + 1) + ";Arkusz " + std::to_string(tier) + "-" + std::to_string(i) + "?;a;b;c;d;A\n";
  return sheet;
}

std::vector<std::string> Said(const std::vector<pytania::Finding>& findings) {
  std::vector<std::string> said;
  for (const auto& f : findings) said.push_back(f.file + ":" + std::to_string(f.line) + ": " + f.text);
  return said;
}

TEST(OwnQuestionsTest, FilesFillTheTiersTheirNamesOrRowsGive) {
  struct Case {
    const char* name;
    std::vector<pytania::GivenFile> files;
    std::array<int, pytania::kTiers> questions;  // 0: the game's own
  };
  const std::string packed = pytania::Pack(pytania::ParseSource(Source(12, "Spakowane")).records);
  const Case cases[] = {
      {"two sources", {{"latwe.txt", Source(12, "Łatwe")}, {"trudniejsze.txt", Source(13, "Trudne")}}, {12, 13, 0}},
      {"a sheet of two tiers", {{"klasa 3b.csv", Sheet(12, 0) + Sheet(14, 2).substr(29)}}, {12, 0, 14}},
      {"a name as a player writes it, and a question file",
       {{"Łatwe.TXT", Source(12, "Łatwe")}, {"najtrudniejsze.apl", packed}},
       {12, 0, 12}},
  };
  for (const Case& c : cases) {
    const auto own = pytania::CheckOwnQuestions(c.files, Font());
    EXPECT_EQ(Said(own.errors), std::vector<std::string>{}) << c.name;
    for (int tier = 0; tier < pytania::kTiers; ++tier) {
      const auto& file = own.tiers[std::size_t(tier)];
      EXPECT_EQ(file ? pytania::ParsePack(*file).records.size() : 0u, std::size_t(c.questions[std::size_t(tier)]))
          << c.name << ", tier " << tier;
    }
  }
}

TEST(OwnQuestionsTest, AnErrorStopsThemAllAndSaysWhereAndWhatToChange) {
  std::string broken = Source(12, "Łatwe");
  broken.replace(broken.find("*A) Tak"), 7, "A) Tak");
  std::string binary = Source(12, "Łatwe");
  binary[40] = '\0';
  std::string manyErrors;
  for (int i = 0; i < 60; ++i) manyErrors += "Pytanie " + std::to_string(i) + "?\nA) a\nB) b\nC) c\nD) d\n\n";
  struct Case {
    const char* name;
    std::vector<pytania::GivenFile> files;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {"no answer marked right",
       {{"latwe.txt", broken}, {"trudniejsze.txt", Source(12, "Trudne")}},
       {"latwe.txt:2: żadna odpowiedź nie ma * dobrej; postaw * przed literą dobrej odpowiedzi"}},
      {"a name that names no tier",
       {{"pytania.docx", Source(12, "Łatwe")}},
       {"pytania.docx:0: nie wiadomo, które to pytania: nazwij plik latwe.txt, trudniejsze.txt albo "
        "najtrudniejsze.txt, a arkusz zapisz jako CSV"}},
      {"binary bytes",
       {{"latwe.txt", binary}},
       {"latwe.txt:0: to nie jest plik tekstowy: zapisz pytania jako tekst (UTF-8) albo CSV"}},
      {"one tier in two files",
       {{"latwe.txt", Source(12, "Łatwe")}, {"arkusz.csv", Sheet(12, 0)}},
       {"arkusz.csv:0: pytania poziomu łatwe są już w pliku latwe.txt: zostaw je w jednym pliku"}},
      {"a question twice",
       {{"latwe.txt", Source(12, "Łatwe")},
        {"trudniejsze.txt", Source(12, "Trudne") + "\nŁatwe 3?\n*A) Tak\nB) Nie\nC) Może\nD) Nigdy\n"}},
       {"trudniejsze.txt:74: to pytanie już jest w pliku latwe.txt, wiersz 19: usuń jedno z nich"}},
      {"no files", {}, {":0: nie ma żadnego pliku z pytaniami"}},
  };
  for (const Case& c : cases) {
    const auto own = pytania::CheckOwnQuestions(c.files, Font());
    EXPECT_EQ(Said(own.errors), c.errors) << c.name;
    for (const auto& tier : own.tiers) EXPECT_FALSE(tier) << c.name;
  }
  // A file of very many errors tells the first fifty, and how many more.
  const auto own = pytania::CheckOwnQuestions({{"latwe.txt", manyErrors}}, Font());
  ASSERT_EQ(own.errors.size(), 51u);
  EXPECT_EQ(Said({own.errors.back()}),
            std::vector<std::string>{"latwe.txt:0: i jeszcze 10 błędów w tym pliku: popraw te powyżej i sprawdź plik "
                                     "jeszcze raz"});
}

TEST(OwnQuestionsTest, WarningsAreToldButDoNotStopTheQuestions) {
  std::string source = "Gdzie zmarł Chopin?\n*A) W Paryżu\nB) W Wiedniu\nC) W Londynie\nD) W Rzymie\n\n" +
                       Source(11, "Inne") + "Nad jaką rzeką leży Paryż?\n*A) Nad Sekwaną\nB) Nad Loarą\n" +
                       "C) Nad Rodanem\nD) Nad Garonną\n";
  const auto own = pytania::CheckOwnQuestions({{"latwe.txt", source}}, Font());
  EXPECT_TRUE(own.errors.empty());
  EXPECT_FALSE(own.warnings.empty());
  ASSERT_TRUE(own.tiers[0]);
  EXPECT_EQ(pytania::ParsePack(*own.tiers[0]).records.size(), 13u);
}

}  // namespace
