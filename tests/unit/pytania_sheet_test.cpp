// Questions from a spreadsheet: the CSV (; or ,) and TSV a spreadsheet
// saves, read into the same records as a source with those questions, and
// what the check says of a sheet that breaks its form; the tool packs a
// sheet into a file for each tier it fills.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tools/pytania/pytania.h"

namespace {

const pytania::Measure& Font() {
  static const auto measure = pytania::LoadMeasure(DRABINA_SOURCE_DIR "/data/fonts/xhelveticapl/15");
  if (!measure) std::abort();
  return *measure;
}

// Row i of a valid sheet of `tier`: the right answer moves round A to D.
std::string Row(int tier, int i, char separator = ';') {
  const std::string s(1, separator);
  return std::to_string(tier + 1) + s + "Pytanie " + std::to_string(tier) + "-" + std::to_string(i) + "?" + s +
         "Źdźbło" + s + "Łąka" + s + "Żółw" + s + "Gęś" + s + char('A' + i % 4) + "\n";
}

std::string Sheet(int rows, int tiers = 1) {
  std::string sheet = "poziom;pytanie;A;B;C;D;dobra\n";
  for (int tier = 0; tier < tiers; ++tier)
    for (int i = 0; i < rows; ++i) sheet += Row(tier, i);
  return sheet;
}

std::string PackOf(const std::string& source) {
  const auto parsed = pytania::ParseSource(source);
  EXPECT_TRUE(parsed.problems.empty()) << source;
  return pytania::Pack(parsed.records);
}

std::vector<std::string> Described(const std::vector<pytania::Problem>& problems) {
  std::vector<std::string> out;
  for (const auto& problem : problems) {
    EXPECT_FALSE(problem.polish.empty()) << problem.message;
    out.push_back(pytania::Describe("t.csv", problem));
  }
  return out;
}

TEST(PytaniaSheetTest, SpreadsheetsExportsReadAsTheSourceWithTheSameQuestions) {
  const std::string expected = PackOf(
      "Który pierwiastek\nma symbol Fe?\nA) Fluor\n*B) Żelazo\nC) Fosfor\nD) Ferm\n\n"
      "Co to \"pH\"; skrót?\nA) Kwasowość; zasadowość\nB) Masa\nC) Siła\n*D) Nic\n");
  struct Case {
    const char* name;
    std::string sheet;
  };
  const Case cases[] = {
      {"Polish CSV, a byte order mark, CR LF, a line break in a quoted cell",
       "\xEF\xBB\xBFpoziom;pytanie;A;B;C;D;dobra\r\n"
       "łatwe;\"Który pierwiastek\r\nma symbol Fe?\";Fluor;Żelazo;Fosfor;Ferm;B\r\n"
       "1;\"Co to \"\"pH\"\"; skrót?\";\"Kwasowość; zasadowość\";Masa;Siła;Nic;D\r\n"},
      {"English CSV, | for the second line, spaces around cells, capitals",
       "Poziom, Pytanie, A, B, C, D, Dobra\n"
       "Łatwe, Który pierwiastek|ma symbol Fe?, Fluor, Żelazo, Fosfor, Ferm, b\n"
       "latwe,\"Co to \"\"pH\"\"; skrót?\",Kwasowość; zasadowość,Masa,Siła,Nic,d\n"},
      {"TSV, empty cells and rows a spreadsheet adds",
       "poziom\tpytanie\tA\tB\tC\tD\tdobra\t\t\n"
       "1\tKtóry pierwiastek|ma symbol Fe?\tFluor\tŻelazo\tFosfor\tFerm\tB\t\t\n"
       "\t\t\t\t\t\t\t\t\n"
       "1\t\"Co to \"\"pH\"\"; skrót?\"\tKwasowość; zasadowość\tMasa\tSiła\tNic\tD\n"},
  };
  for (const Case& c : cases) {
    const auto parsed = pytania::ParseSheet(c.sheet);
    EXPECT_EQ(Described(parsed.problems), std::vector<std::string>{}) << c.name;
    EXPECT_EQ(pytania::Pack(pytania::OfTier(parsed.records, 0)), expected) << c.name;
    EXPECT_TRUE(pytania::OfTier(parsed.records, 1).empty()) << c.name;
  }
}

// The template the web page offers reads as it shows itself: a row for
// each tier, a question of two lines, a quoted cell.
TEST(PytaniaSheetTest, TheTemplateReadsWithoutAProblem) {
  std::ifstream file(DRABINA_SOURCE_DIR "/questions/wzor-pytan.csv", std::ios::binary);
  const auto parsed = pytania::ParseSheet(std::string(std::istreambuf_iterator<char>(file), {}));
  EXPECT_EQ(Described(parsed.problems), std::vector<std::string>{});
  ASSERT_EQ(parsed.records.size(), 3u);
  for (int tier = 0; tier < pytania::kTiers; ++tier) EXPECT_EQ(parsed.records[std::size_t(tier)].tier, tier);
  EXPECT_EQ(parsed.records[1].lines[1], "najd\xEEu\xFBsza rzeka Polski?");
  EXPECT_EQ(parsed.records[2].lines[0], "W kt\xF3rym roku odby\xEE si\xEB \"chrzest Polski\"?");
  EXPECT_EQ(parsed.records[2].lines[6], "100");
}

TEST(PytaniaSheetTest, EachRowGoesToTheTierItNames) {
  const auto checked = pytania::Check(Sheet(12, 3), pytania::Format::kSheet, Font());
  EXPECT_TRUE(checked.problems.empty());
  for (int tier = 0; tier < pytania::kTiers; ++tier) {
    const auto records = pytania::OfTier(checked.records, tier);
    ASSERT_EQ(records.size(), 12u);
    EXPECT_EQ(records[0].lines[0], "Pytanie " + std::to_string(tier) + "-0?");
    EXPECT_EQ(records[0].at[0], 2 + 12 * tier);
  }
}

TEST(PytaniaSheetTest, CheckReportsEachBrokenRuleOfASheet) {
  // Thirteen rows: one left out still leaves twelve.
  const std::string valid = Sheet(13);
  auto replace = [&](const std::string& from, const std::string& to) {
    std::string text = valid;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  std::string wide = "kolumna";
  for (int i = 1; i < 10000; ++i) wide += ";kolumna";
  struct Case {
    const char* name;
    std::string sheet;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"valid", valid, {}},
      {"no header",
       "1;Pytanie?;a;b;c;d;A\n",
       {"t.csv:1: the first row must name the columns poziom;pytanie;A;B;C;D;dobra, with ; or , or a tab between "
        "them; it has 7 cells"}},
      {"10,000 columns",
       wide + "\n" + valid,
       {"t.csv:1: the first row must name the columns poziom;pytanie;A;B;C;D;dobra, with ; or , or a tab between "
        "them; it has 10000 cells"}},
      {"a semicolon unquoted",
       replace("Pytanie 0-3?", "Pytanie; czy nie?"),
       {"t.csv:5: the row has 8 cells; the sheet has 7 columns"}},
      {"no such tier",
       replace("1;Pytanie 0-4?", "łatwiejsze;Pytanie 0-4?"),
       {"t.csv:6: poziom is \"łatwiejsze\"; it must be łatwe, trudniejsze or najtrudniejsze (or 1, 2, 3)"}},
      {"no right letter",
       replace("Gęś;C\n", "Gęś;Żółw\n"),
       {"t.csv:4: dobra is \"Żółw\"; it must be the right answer's letter, A to D"}},
      {"three question lines",
       replace("Pytanie 0-1?", "Raz|dwa|trzy?"),
       {"t.csv:3: the question has 3 lines; at most 2 fit"}},
      {"an answer too wide",
       replace("Łąka", std::string(20, 'W')),
       {"t.csv:2: answer B is 260 px wide in the 15-px font; at most 224 fit"}},
      {"an empty answer", replace(";Żółw;Gęś;D", ";;Gęś;D"), {"t.csv:5: answer C is empty"}},
      {"a tab in a cell", replace("Żółw", "Żó\tłw"), {"t.csv:2: answer C holds the control byte 0x09"}},
      {"a quoted cell never closed",
       replace("Pytanie 0-11?", "\"Pytanie 0-11?"),
       {"t.csv:2: łatwe: 11 records; at least 12 are needed", "t.csv:13: a quote opened in this row is never closed"}},
      {"too few rows of a tier",
       valid + Row(1, 0) + Row(1, 1),
       {"t.csv:15: trudniejsze: 2 records; at least 12 are needed"}},
      {"no rows", "poziom;pytanie;A;B;C;D;dobra\n\n", {"t.csv:1: the sheet holds no questions"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Described(pytania::Check(c.sheet, pytania::Format::kSheet, Font()).problems), c.expected) << c.name;
  }
}

ToolRun Tool(const std::string& arguments) { return RunTool(std::string(DRABINA_PYTANIA) + " " + arguments + " 2>&1"); }

TEST(PytaniaSheetTest, ToolPacksASheetIntoAFileForEachTierItFills) {
  const auto dir = std::filesystem::temp_directory_path() / ("pytania_sheet_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "pytania");
  std::string sheet = Sheet(12);
  for (int i = 0; i < 13; ++i) sheet += Row(2, i);
  std::ofstream(dir / "moje.csv", std::ios::binary) << sheet;
  const std::string sheetFile = (dir / "moje.csv").string(), folder = (dir / "pytania").string();
  const ToolRun checked = Tool("check " + sheetFile);
  EXPECT_EQ(checked.output, "");
  EXPECT_EQ(checked.status, 0);
  const ToolRun packed = Tool("pack " + sheetFile + " " + folder);
  EXPECT_EQ(packed.output, folder + "/latwe.apl: 12 questions\n" + folder + "/najtrudniejsze.apl: 13 questions\n");
  EXPECT_EQ(packed.status, 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "pytania/trudniejsze.apl"));
  std::ifstream hardest(dir / "pytania/najtrudniejsze.apl", std::ios::binary);
  const auto records = pytania::ParsePack(std::string(std::istreambuf_iterator<char>(hardest), {})).records;
  ASSERT_EQ(records.size(), 13u);
  EXPECT_EQ(records[12].lines[0], "Pytanie 2-12?");

  const std::string bad = (dir / "zle.tsv").string();
  std::ofstream(bad, std::ios::binary) << "poziom\tpytanie\n";
  const ToolRun refused = Tool("pack " + bad + " " + folder);
  EXPECT_EQ(refused.output.substr(0, bad.size() + 3), bad + ":1:");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(Tool("pack " + sheetFile + " " + sheetFile).status, 1);  // a sheet's tiers go to a folder
  std::filesystem::remove_all(dir);
}

}  // namespace
