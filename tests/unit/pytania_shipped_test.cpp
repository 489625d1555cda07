// The three question files the game ships: clean, made from their sources,
// never repeating a question nor giving one away, and spelt as Polish.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/amigapl.h"
#include "tools/pytania/pytania.h"
#include "tools/pytania/warnings.h"

namespace {

// Runs the question tool's own parsers and checks over the files in the source tree, so that bad
// question data fails a test just as bad code does. Each test reads the three tiers afresh, and
// the first one reads their packs too. Findings are gathered into strings, where an empty string
// means a pass and a failure shows the whole list at once. The spelling test also turns the
// records from AmigaPL into UTF-8 and runs them through the external hunspell command. The tests
// share no changing state, so they can run in any order.
const std::string kRoot = DRABINA_SOURCE_DIR;
// Base names shared by a source and its pack. All four tests loop over this array, so a name added
// here needs both a .txt and an .apl file.
constexpr std::array<const char*, 3> kTiers = {"latwe", "trudniejsze", "najtrudniejsze"};

// Binary mode keeps CR and AmigaPL bytes as they are on disk, which the byte comparison with the
// packs relies on. A file that cannot be opened reads as an empty string.
std::string Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string SourcePath(const std::string& tier) { return kRoot + "/questions/" + tier + ".txt"; }
std::string PackPath(const std::string& tier) { return kRoot + "/data/pytania/" + tier + ".apl"; }

std::string Listed(const std::string& file, const std::vector<pytania::Problem>& problems) {
  std::string out;
  for (const auto& problem : problems) out += pytania::Describe(file, problem) + '\n';
  return out;
}

TEST(PytaniaShippedTest, FilesPassCheckAndAreTheirSourcesPacked) {
  const auto measure = pytania::LoadMeasure(kRoot + "/data/fonts/xhelveticapl/15");
  ASSERT_TRUE(measure);
  for (const std::string tier : kTiers) {
    const std::string source = Read(SourcePath(tier)), pack = Read(PackPath(tier));
    EXPECT_EQ(Listed(tier + ".txt", pytania::Check(source, pytania::Format::kSource, *measure).problems), "");
    EXPECT_EQ(Listed(tier + ".apl", pytania::Check(pack, pytania::Format::kPack, *measure).problems), "");
    EXPECT_TRUE(pytania::Pack(pytania::ParseSource(source).records) == pack)
        << "data/pytania/" << tier << ".apl is not questions/" << tier
        << ".txt packed: run tools/pytania/regenerate.sh";

    // Enough questions for many games, the right one spread over A to D.
    const auto records = pytania::ParsePack(pack).records;
    EXPECT_GE(records.size(), 150u) << tier;
    for (const char* code : pytania::kCodes) {
      const auto count =
          std::count_if(records.begin(), records.end(), [&](const auto& r) { return r.lines[6] == code; });
      EXPECT_GE(count * 5, static_cast<long>(records.size())) << tier << ": few right answers with code " << code;
    }
  }
}

TEST(PytaniaShippedTest, NoQuestionIsAskedTwice) {
  // All tiers go into one FindRepeats call, so a question that stands in two different tiers is
  // found as well as one repeated within a tier.
  std::vector<pytania::NamedRecords> files;
  for (const std::string tier : kTiers)
    files.push_back({tier + ".txt", pytania::ParseSource(Read(SourcePath(tier))).records});
  std::string repeats;
  for (const auto& r : pytania::FindRepeats(files)) {
    repeats +=
        r.file + ":" + std::to_string(r.line) + " repeats " + r.firstFile + ":" + std::to_string(r.firstLine) + "\n";
  }
  EXPECT_EQ(repeats, "");
}

// Every warning of check is one the editors have read and accepted, and
// every word the list accepts still has a warning to accept.
TEST(PytaniaShippedTest, NoWarningIsLeftUnaccepted) {
  std::vector<pytania::NamedRecords> files;
  for (const std::string tier : kTiers)
    files.push_back({tier + ".txt", pytania::ParseSource(Read(SourcePath(tier))).records});
  const auto accepted = pytania::ParseAccepted(Read(kRoot + "/questions/przyjete-ostrzezenia.txt"));
  EXPECT_EQ(Listed("przyjete-ostrzezenia.txt", accepted.problems), "");

  std::string unaccepted;
  // Starts as a copy of the accepted words and loses each one that some warning needs; what is
  // left is out of date.
  std::set<std::string> unused = accepted.words;
  for (const auto& warning : pytania::FindWarnings(files)) {
    if (!pytania::Accepts(accepted, warning)) unaccepted += pytania::Describe(warning) + '\n';
    // Each word is tried as a list of its own, so a word counts as used even when another word
    // accepts the same warning.
    std::erase_if(unused, [&](const std::string& word) { return pytania::Accepts({{word}, {}}, warning); });
  }
  EXPECT_EQ(unaccepted, "") << "Fix these, or accept them with a reason in questions/przyjete-ostrzezenia.txt";
  // The message is built only when the expectation fails, so begin() is dereferenced only when the
  // set has a word in it.
  EXPECT_TRUE(unused.empty()) << "questions/przyjete-ostrzezenia.txt accepts words no warning names: "
                              << *unused.begin();
}

// The words hunspell does not know in `text`, one a line of its output.
std::set<std::string> UnknownWords(const std::string& text) {
  // The process id keeps test processes that run at the same time from writing to one file. A file
  // is needed because popen in "r" mode gives only the command's output, not a way to feed it.
  const auto file = std::filesystem::temp_directory_path() / ("pytania_words_" + std::to_string(getpid()));
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // hunspell starts.
  std::ofstream(file, std::ios::binary) << text;
  const std::string command = "hunspell -d pl_PL -i UTF-8 -l < " + file.string();
  std::set<std::string> words;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    pclose(pipe);
    std::istringstream lines(output);
    for (std::string word; std::getline(lines, word);) {
      // Lone letters are the subject of language questions, not words.
      std::size_t at = 0;
      // NextCodePoint moves `at` past one character. If that already reaches the end, the word is
      // a single letter, even where it takes two bytes, as "ą" does.
      if (amigapl::NextCodePoint(word, at) && at == word.size()) continue;
      words.insert(word);
    }
  }
  std::filesystem::remove(file);
  return words;
}

TEST(PytaniaShippedTest, SpellingIsPolish) {
  // A hunspell that cannot run lists no words, which would look like perfect spelling, so the test
  // stops here unless it works. The status of a shell pipeline is that of its last command, here
  // hunspell.
  ASSERT_EQ(std::system("echo kot | hunspell -d pl_PL -l >/dev/null 2>&1"), 0)
      << "hunspell and its Polish dictionary are needed: apt-get install hunspell hunspell-pl";
  ASSERT_TRUE(UnknownWords("Żółw pływa w jeziorze.\n").empty()) << "hunspell does not read UTF-8 Polish";

  // Allowed everywhere, or with "!" only in wrong answers (the misspellings
  // that spelling questions offer).
  std::set<std::string> allowed, misspellings;
  std::istringstream list(Read(kRoot + "/questions/dozwolone-slowa.txt"));
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    // The mark is cut off, so both sets hold bare words that compare directly with hunspell's
    // output.
    if (line[0] == '!')
      misspellings.insert(line.substr(1));
    else
      allowed.insert(line);
  }

  // Where a word is, for the report.
  std::vector<std::pair<std::string, std::string>> lines;  // "file:line", text
  std::string rightText, wrongText;
  for (const std::string tier : kTiers) {
    for (const auto& record : pytania::ParseSource(Read(SourcePath(tier))).records) {
      for (int i = 0; i < 6; ++i) {
        const std::string text = amigapl::ToUtf8(record.lines[i]) + '\n';
        const bool wrong = i >= 2 && record.lines[6] != pytania::kCodes[i - 2];
        (wrong ? wrongText : rightText) += text;
        lines.push_back({tier + ".txt:" + std::to_string(record.at[i]), text});
      }
    }
  }
  // Gives the first line that contains the word, also as part of a longer one. Both returns must
  // have the same type, hence std::string("?") and not a bare literal.
  auto where = [&](const std::string& word) {
    for (const auto& [at, text] : lines) {
      if (text.find(word) != std::string::npos) return at;
    }
    return std::string("?");
  };
  std::string report;
  std::set<std::string> used;
  // Only `allowed` counts here, so a "!" word in a question or a right answer is still reported.
  for (const std::string& word : UnknownWords(rightText)) {
    used.insert(word);
    if (!allowed.count(word)) report += word + " (" + where(word) + ")\n";
  }
  for (const std::string& word : UnknownWords(wrongText)) {
    used.insert(word);
    if (!allowed.count(word) && !misspellings.count(word)) report += word + " (" + where(word) + ", a wrong answer)\n";
  }
  EXPECT_EQ(report, "") << "Words hunspell does not know: correct them, or add proper names to "
                           "questions/dozwolone-slowa.txt";
  // Leftover words are only printed and do not fail the test, unlike leftover words in the list of
  // accepted warnings.
  std::string unused;
  for (const auto& word : allowed)
    if (!used.count(word)) unused += word + ' ';
  for (const auto& word : misspellings)
    if (!used.count(word)) unused += '!' + word + ' ';
  if (!unused.empty()) std::cout << "Allowed words no longer needed: " << unused << '\n';
}

}  // namespace
