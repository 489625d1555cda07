// The question-pack tool: source ↔ question file conversions, and what
// `check` says about packs that each break one limit.
#include "tools/pytania/pytania.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/amigapl.h"

namespace {

// Builds small valid packs and sources in memory, breaks them in one place at a time and compares
// the tool's full list of complaints with the expected text. SourceRecord is the root of the test
// data: PackLines encodes its records in AmigaPL, Join turns lines into file bytes, and the source
// test lays the same records out with letters and a star. Conversions are tested as round trips
// down to the byte. The last two tests run the built program through Tool on files in a temporary
// directory, to cover its exit status and printed output.
const std::string kFont = DRABINA_SOURCE_DIR "/data/fonts/xhelveticapl/15";

// Loads the font once, at the first call, and shares it between tests. It aborts when the font is
// missing, since it returns a reference and has nothing to refer to.
const pytania::Measure& Font() {
  static const auto measure = pytania::LoadMeasure(kFont);
  if (!measure) std::abort();
  return *measure;
}

// Record i of a valid pack as its seven lines, UTF-8; the right answer
// moves round A to D, and odd records have one question line.
std::vector<std::string> SourceRecord(int i) {
  // The number makes each question different, so a pack of any size built from these records holds
  // no repeats. The Polish letters put the AmigaPL conversion to work in every record.
  std::vector<std::string> lines = {"Ile to jest " + std::to_string(i) + " razy " + std::to_string(i) + "?",
                                    i % 2 ? "" : "Proszę wybrać jedną odpowiedź.",
                                    "Źdźbło",
                                    "Łąka",
                                    "Żółw",
                                    "Gęś"};
  // kCodes runs from A to D, so i = 0 gives 1000 (A), 1 gives 100 (B), 2 gives 10 (C), 3 gives 1
  // (D) and 4 is A again.
  lines.push_back(pytania::kCodes[i % 4]);
  return lines;
}

// The question file of `count` records, line by line (AmigaPL).
std::vector<std::string> PackLines(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    for (const std::string& line : SourceRecord(i)) {
      std::string bytes;
      // The loop has no step of its own because NextCodePoint moves `at` on. Both results are
      // dereferenced unchecked, so SourceRecord may use only valid UTF-8 that AmigaPL can hold.
      for (std::size_t at = 0; at < line.size();)
        bytes += static_cast<char>(*amigapl::FromUnicode(*amigapl::NextCodePoint(line, at)));
      lines.push_back(bytes);
    }
  }
  return lines;
}

// Each line gets an LF, the last one too, as the format demands.
std::string Join(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + '\n';
  return bytes;
}

// The problems as the tool prints them; each says itself in Polish too, for the web page.
std::vector<std::string> Described(const std::string& file, const std::vector<pytania::Problem>& problems) {
  std::vector<std::string> out;
  for (const auto& problem : problems) {
    EXPECT_FALSE(problem.polish.empty()) << problem.message;
    out.push_back(pytania::Describe(file, problem));
  }
  return out;
}

TEST(PytaniaTest, SourcePacksToAmigaPLAndBack) {
  // One record has two question lines and the other has one, so both layouts are packed.
  const std::string source =
      "# komentarz\n"
      "Jakie zwierzę nosi skorupę\n"
      "na grzbiecie?\n"
      "A) Żuraw\n"
      "B) Łoś\n"
      "*C) Żółw\n"
      "D) Ćma\n"
      "\n"
      "Ile nóg ma pająk?\n"
      "*A) Osiem\n"
      "B) Sześć\n"
      "C) Cztery\n"
      "D) Dziesięć\n";
  const auto parsed = pytania::ParseSource(source);
  ASSERT_TRUE(parsed.problems.empty());
  // Letters and star are gone: the star on C became the code 10 and the one on A became 1000. The
  // second record's absent question line is kept as an empty line, so that each record still has
  // seven.
  const std::string expected =
      "Jakie zwierz\xEB nosi skorup\xEB\n"
      "na grzbiecie?\n"
      "\xDBuraw\n"
      "\xCEo\xF4\n"
      "\xDB\xF3\xEEw\n"
      "\xCA"
      "ma\n"
      "10\n"
      "Ile n\xF3g ma paj\xE2k?\n"
      "\n"
      "Osiem\n"
      "Sze\xF4\xEA\n"
      "Cztery\n"
      "Dziesi\xEB\xEA\n"
      "1000\n";
  EXPECT_EQ(pytania::Pack(parsed.records), expected);

  // Back to the source, without its comment; and from there to the same bytes.
  const auto unpacked = pytania::UnpackFile(expected);
  ASSERT_TRUE(unpacked.problems.empty());
  // The comment is the first line of the source and a pack has no place for it, so the comparison
  // starts after the first LF.
  EXPECT_EQ(*unpacked.source, source.substr(source.find('\n') + 1));
  EXPECT_EQ(pytania::Pack(pytania::ParseSource(*unpacked.source).records), expected);
}

TEST(PytaniaTest, SourcesSavedByOtherEditorsPackTheSame) {
  const std::string plain = "Ile nóg ma pająk?\n*A) Osiem\nB) Sześć\nC) Cztery\nD) Dziesięć\n";
  // The last variant has a comment inside the record, then a blank line and one of only spaces at
  // the end; neither may start a new record or add a line to this one.
  const std::string variants[] = {
      "\xEF\xBB\xBF" + plain,                                                        // byte order mark
      "Ile nóg ma pająk?\r\n*A) Osiem\r\nB) Sześć\r\nC) Cztery\r\nD) Dziesięć\r\n",  // CR LF
      "\n\n" + plain.substr(0, plain.size() - 1),                                    // no last LF
      "Ile nóg ma pająk?\n# uwaga\n*A) Osiem\nB) Sześć\nC) Cztery\nD) Dziesięć\n\n  \n",
  };
  const std::string expected = pytania::Pack(pytania::ParseSource(plain).records);
  for (const std::string& variant : variants) {
    const auto parsed = pytania::ParseSource(variant);
    EXPECT_TRUE(parsed.problems.empty()) << variant;
    EXPECT_EQ(pytania::Pack(parsed.records), expected) << variant;
  }
}

TEST(PytaniaTest, RecordsThatNoSourceCanHoldAreNotUnpacked) {
  std::vector<std::string> lines = PackLines(2);
  // Index 7 is the first line of the second record. Packing would drop it as a comment, so no
  // source could give these bytes back.
  lines[7] = "# nie komentarz";  // record 2, line 1 would read as a comment
  const auto unpacked = pytania::UnpackFile(Join(lines));
  // One such record leaves the whole file without a source, though the first record is fine.
  EXPECT_FALSE(unpacked.source);
  EXPECT_EQ(Described("t.apl", unpacked.problems),
            std::vector<std::string>{"t.apl:8: this record cannot be written as a source that packs back to it"});
}

// Each case breaks one limit of a valid 13-record question file.
TEST(PytaniaTest, CheckReportsEachBrokenLimitOfAQuestionFile) {
  // The widest answer that fits; one more 'f' is 4 px too many.
  const std::string fits = std::string(16, 'W') + "ffff";
  ASSERT_EQ(Font().Width(fits), pytania::kMaxAnswerWidth);
  struct Case {
    const char* name;
    std::function<void(std::vector<std::string>&)> breakIt;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"valid", [](auto&) {}, {}},
      {"54 bytes, 224 and 510 px fit",
       [&](auto& l) {
         l[0] = std::string(54, 'i');
         l[3] = fits;
         l[12] = std::string(54, 'i');
         l[14] = std::string(38, 'W') + "oo";
       },
       {}},
      {"line 1 too long",
       [](auto& l) { l[7] = std::string(55, 'a'); },
       {"t.apl:8: question line 1 has 55 characters; at most 54 fit"}},
      {"line 1 empty", [](auto& l) { l[14] = ""; }, {"t.apl:15: question line 1 is empty"}},
      {"line 2 too long",
       [](auto& l) { l[1] = std::string(55, 'i'); },
       {"t.apl:2: question line 2 has 55 characters; at most 54 fit"}},
      {"answer empty", [](auto& l) { l[4] = ""; }, {"t.apl:5: answer C is empty"}},
      {"answer too long",
       [](auto& l) { l[5] = std::string(55, 'i'); },
       {"t.apl:6: answer D has 55 characters; at most 54 fit"}},
      {"answer A too wide",
       [&](auto& l) { l[2] = fits + "f"; },
       {"t.apl:3: answer A is 228 px wide in the 15-px font; at most 224 fit"}},
      {"answer D too wide",
       [&](auto& l) { l[12] = fits + "f"; },
       {"t.apl:13: answer D is 228 px wide in the 15-px font; at most 224 fit"}},
      {"question line too wide",
       [](auto& l) { l[8] = std::string(40, 'W'); },
       {"t.apl:9: question line 2 is 520 px wide in the 15-px font; at most 510 fit"}},
      {"answer code out of range",
       [](auto& l) { l[6] = "2"; },
       {"t.apl:7: answer code is \"2\"; it must be 1000 (A), 100 (B), 10 (C) or 1 (D)"}},
      {"answer code with a CR",
       [](auto& l) { l[13] = "100\r"; },
       {"t.apl:14: answer code is \"100\r\"; it must be 1000 (A), 100 (B), 10 (C) or 1 (D)"}},
      {"control byte", [](auto& l) { l[0] += '\r'; }, {"t.apl:1: question line 1 holds the control byte 0x0D"}},
      {"C1 control byte", [](auto& l) { l[2] = "Ala\x85"; }, {"t.apl:3: answer A holds the control byte 0x85"}},
      {"trailing space", [](auto& l) { l[3] += ' '; }, {"t.apl:4: answer B ends with a space"}},
      {"last line without LF",
       [](auto& l) { l.back() += "\x01"; },  // marks the join below
       {"t.apl:91: the last line does not end with LF"}},
      {"broken record",
       [](auto& l) { l.pop_back(); },
       {"t.apl:90: 90 lines do not make whole records of 7; the last has 6"}},
      {"11 records", [](auto& l) { l.resize(77); }, {"t.apl:1: 11 records; at least 12 are needed"}},
      {"200 records",
       [](auto& l) { l = PackLines(200); },
       {"t.apl:1400: 1400 line ends (200 records); the game indexes at most 1399 (199 records)"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = PackLines(13);
    c.breakIt(lines);
    std::string bytes = Join(lines);
    if (bytes.ends_with("\x01\n")) bytes.resize(bytes.size() - 2);
    EXPECT_EQ(Described("t.apl", pytania::Check(bytes, pytania::Format::kPack, Font()).problems), c.expected) << c.name;
  }
  EXPECT_TRUE(pytania::Check(Join(PackLines(199)), pytania::Format::kPack, Font()).problems.empty());
}

// The same for sources, with the problems only a source can have.
TEST(PytaniaTest, CheckReportsEachProblemOfASource) {
  std::string valid;
  for (int i = 0; i < 13; ++i) {
    const auto lines = SourceRecord(i);
    valid += lines[0] + '\n';
    if (!lines[1].empty()) valid += lines[1] + '\n';
    for (int k = 0; k < 4; ++k)
      valid += std::string(lines[6] == pytania::kCodes[k] ? "*" : "") + char('A' + k) + ") " + lines[2 + k] + '\n';
    valid += '\n';
  }
  // Record 0 is lines 1-6 with its right answer at A; record 1 is lines
  // 8-12, one question line, right answer at B.
  auto replace = [&](const std::string& from, const std::string& to) {
    std::string text = valid;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> expected;
  };
  std::string many;
  for (int i = 0; i < 200; ++i) many += "Pytanie " + std::to_string(i) + "\n*A) a\nB) b\nC) c\nD) d\n\n";
  const Case cases[] = {
      {"valid", valid, {}},
      {"no mark", replace("*B) Łąka", "B) Łąka"), {"t.txt:9: no answer is marked right with *"}},
      {"two marks",
       replace("D) Gęś\n\nIle to jest 1 ", "*D) Gęś\n\nIle to jest 1 "),
       {"t.txt:6: more than one answer is marked right with *"}},
      {"wrong letter",
       replace("C) Żółw\nD) Gęś\n\nIle to jest 1 ", "C) Żółw\nE) Gęś\n\nIle to jest 1 "),
       {"t.txt:6: expected answer D: \"D) …\", or \"*D) …\" for the right one"}},
      {"no space after the letter",
       replace("*B) Łąka", "*B)Łąka"),
       {"t.txt:10: expected answer B: \"B) …\", or \"*B) …\" for the right one"}},
      {"three question lines",
       replace("Ile to jest 1 razy 1?\n", "Ile to jest 1 razy 1?\nCzyli?\nNaprawdę?\n"),
       {"t.txt:8: a record is 1 or 2 question lines and 4 answer lines; this one has 7 lines"}},
      {"missing answer",
       replace("*B) Łąka\n", ""),
       {"t.txt:8: a record is 1 or 2 question lines and 4 answer lines; this one has 4 lines"}},
      {"character outside AmigaPL", replace("Łąka", "Łąka €"), {"t.txt:4: '€' (U+20AC) cannot be written in AmigaPL"}},
      {"not UTF-8", replace("Łąka", "\xB3\xB1ka"), {"t.txt:4: not valid UTF-8"}},
      {"line too long",
       replace("Ile to jest 1 razy 1?", std::string(53, 'i') + "ąę"),
       {"t.txt:8: question line 1 has 55 characters; at most 54 fit"}},
      {"answer too wide",
       replace("*B) Łąka", "*B) Łąka " + std::string(17, 'W')),
       {"t.txt:10: answer B is 256 px wide in the 15-px font; at most 224 fit"}},
      {"tab", replace("Żółw", "Żó\tłw"), {"t.txt:5: answer C holds the control byte 0x09"}},
      {"200 records", many, {"t.txt:1195: 1400 line ends (200 records); the game indexes at most 1399 (199 records)"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Described("t.txt", pytania::Check(c.text, pytania::Format::kSource, Font()).problems), c.expected)
        << c.name;
  }
}

TEST(PytaniaTest, RepeatedQuestionsAreFoundWithinAndAcrossFiles) {
  const auto a = pytania::ParseSource(
      "Stolica Polski to:\n*A) Warszawa\nB) Kraków\nC) Gniezno\nD) Płock\n\n"
      "Ile nóg ma pająk?\n*A) 8\nB) 6\nC) 4\nD) 10\n\n"
      "Ile nóg\nma  PAJĄK?\nA) 6\n*B) 8\nC) 4\nD) 10\n");
  const auto b = pytania::ParseSource("Stolica polski to:\n*A) Warszawa\nB) Kraków\nC) Gniezno\nD) Płock\n");
  const auto repeats = pytania::FindRepeats({{"a.txt", a.records}, {"b.txt", b.records}});
  // Asserted because the lines below index both entries. Each entry names the later place first
  // and then the one it repeats, and repeats come in the order of the files.
  ASSERT_EQ(repeats.size(), 2u);
  EXPECT_EQ(repeats[0].file + ":" + std::to_string(repeats[0].line) + " " + repeats[0].firstFile + ":" +
                std::to_string(repeats[0].firstLine),
            "a.txt:13 a.txt:7");
  EXPECT_EQ(repeats[1].file + ":" + std::to_string(repeats[1].line) + " " + repeats[1].firstFile + ":" +
                std::to_string(repeats[1].firstLine),
            "b.txt:1 a.txt:1");
}

// `status` is the exit status, or -1 when the program could not be started or did not exit by
// itself. `output` holds standard output and standard error together.
struct ToolRun {
  int status;
  std::string output;
};

ToolRun Tool(const std::string& arguments) {
  const std::string command = std::string(DRABINA_PYTANIA) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ToolRun run{-1, ""};
  if (!pipe) return run;
  char buffer[4096];
  // Read to the end before pclose, which waits for the program: closing the pipe early could kill
  // it in the middle of its writing.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
  const int status = pclose(pipe);
  // pclose returns a wait status, not the exit status itself, so it has to be decoded before it
  // can be compared with 0, 1 or 2.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(PytaniaTest, ToolPacksUnpacksAndChecksWithItsExitStatus) {
  const auto dir = std::filesystem::temp_directory_path() / ("pytania_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string good = (dir / "good.apl").string(), bad = (dir / "bad.apl").string();
  const std::string source = (dir / "copy.txt").string(), again = (dir / "copy.apl").string();
  // The temporary stream is closed at the end of the statement, so the tool finds the complete
  // file.
  std::ofstream(good, std::ios::binary) << Join(PackLines(13));
  auto broken = PackLines(13);
  broken[2] = "";
  std::ofstream(bad, std::ios::binary) << Join(broken);

  EXPECT_EQ(Tool("check " + good).status, 0);
  const ToolRun failed = Tool("check " + bad);
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.output, bad + ":3: answer A is empty\n");
  // Given twice, the pack repeats itself from its first question on. The 3 added to the length
  // covers ":1:", so only the place is compared and not the wording.
  EXPECT_EQ(Tool("check " + good + " " + good).output.substr(0, good.size() + 3), good + ":1:");  // repeats
  // Status 2 is for a wrong command line: no command, a pack without its output file, or an
  // unknown command. Status 1 is for problems found in the files.
  EXPECT_EQ(Tool("").status, 2);
  EXPECT_EQ(Tool("pack " + source).status, 2);
  EXPECT_EQ(Tool("frobnicate a b").status, 2);

  // From pack to source and back to a pack, which must equal the first byte for byte. Both steps
  // are asserted because the later ones read the files they write.
  ASSERT_EQ(Tool("unpack " + good + " " + source).status, 0);
  ASSERT_EQ(Tool("pack " + source + " " + again).status, 0);
  std::ifstream first(good, std::ios::binary), second(again, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}),
            std::string(std::istreambuf_iterator<char>(second), {}));
  EXPECT_EQ(Tool("check " + source + " " + again).status, 0);  // a source and its own pack repeat nothing

  // A source with a problem is not packed.
  std::ofstream(source, std::ios::binary) << "Pytanie?\nA) a\nB) b\nC) c\nD) d\n";
  const ToolRun refused = Tool("pack " + source + " " + (dir / "none.apl").string());
  EXPECT_EQ(refused.status, 1);
  // The refused run must leave no output file behind, not even an empty one.
  EXPECT_FALSE(std::filesystem::exists(dir / "none.apl"));
  std::filesystem::remove_all(dir);
}

// Warnings are printed with their line but do not fail the check; the
// words an accepted list names are left out.
TEST(PytaniaTest, ToolPrintsWarningsWithoutFailingTheCheck) {
  const auto dir = std::filesystem::temp_directory_path() / ("pytania_warn_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string source = (dir / "t.txt").string(), list = (dir / "lista.txt").string();
  std::string text =
      "Nad jaką rzeką leży Paryż?\n*A) Nad Sekwaną\nB) Nad Loarą\nC) Nad Rodanem\nD) Nad Garonną\n\n"
      "Gdzie zmarł Chopin?\n*A) W Paryżu\nB) W Wiedniu\nC) W Londynie\nD) W Rzymie\n";
  // Eleven fillers bring the file to 13 records, since fewer than 12 would be a problem and fail
  // the check for another reason. The LF in front separates each filler from the record before it.
  for (int i = 0; i < 11; ++i) text += "\nIle to " + std::to_string(i) + "?\nA) a\n*B) b\nC) c\nD) d\n";
  std::ofstream(source, std::ios::binary) << text;

  const ToolRun warned = Tool("check " + source);
  EXPECT_EQ(warned.status, 0);
  EXPECT_EQ(warned.output,
            source + ":8: warning: the right answer's \"Paryżu\" stands in the question at " + source + ":1\n");

  // An entry is a word, a dash and a reason. The base form "paryż" is enough to silence the
  // warning about "Paryżu".
  std::ofstream(list, std::ios::binary) << "paryż - the river does not say where Chopin died\n";
  const ToolRun accepted = Tool("check --accepted " + list + " " + source);
  EXPECT_EQ(accepted.status, 0);
  EXPECT_EQ(accepted.output, "");

  std::ofstream(list, std::ios::binary) << "paryż\n";
  const ToolRun badList = Tool("check --accepted " + list + " " + source);
  EXPECT_EQ(badList.status, 1);
  EXPECT_EQ(badList.output.substr(0, list.size() + 3), list + ":1:");
  std::filesystem::remove_all(dir);
}

}  // namespace
