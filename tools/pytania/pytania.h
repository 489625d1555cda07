// Question packs: the authors' UTF-8 source and the game's AmigaPL file,
// converted both ways and checked against every limit the game relies on.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics.h"

namespace pytania {

inline constexpr int kRecordLines = 7;
inline constexpr std::size_t kMaxTextBytes = 54;
inline constexpr int kMaxLineEnds = 1399;  // the game indexes 1400 line offsets
inline constexpr int kMinRecords = 12;     // fewer can leave a draw with nothing to pick

// Pixel widths in the 15-px font, from TextLength of what the game draws.
// Answers A and C start at x 65 and their hit box ends at x 289; B and D
// start at x 345 and their box ends at x 569. An answer fits when the pen
// ends on or before its box's right edge: width <= 224. A question line
// starts at x 65 and may run to x 575, leaving the window's right margin.
inline constexpr int kMaxAnswerWidth = 224;
inline constexpr int kMaxQuestionWidth = 510;

inline constexpr const char* kCodes[4] = {"1000", "100", "10", "1"};

// The game's three tiers: the names of their question files in pytania/
// (without ".apl"), and their names for a player.
inline constexpr int kTiers = 3;
inline constexpr const char* kTierFiles[kTiers] = {"latwe", "trudniejsze", "najtrudniejsze"};
inline constexpr const char* kTierWords[kTiers] = {"łatwe", "trudniejsze", "najtrudniejsze"};

struct Problem {
  int line = 0;  // 1-based line of the file the problem is in
  std::string message;
  // The same in Polish, with what to change, for the web page; UTF-8.
  std::string polish;
  bool operator==(const Problem&) const = default;
};
// "FILE:LINE: message", as the tool prints it.
std::string Describe(const std::string& file, const Problem& problem);

// The lines of a text file written by an editor, without their LF or CR LF;
// line n of the file is element n - 1.
std::vector<std::string_view> TextLines(std::string_view text);

// One question: the seven lines of its record in AmigaPL (the last is the
// answer code), and where each came from in its file.
struct Record {
  std::array<std::string, kRecordLines> lines;
  std::array<int, kRecordLines> at{};
  int tier = -1;  // the tier a spreadsheet's row names; -1 in a file of one tier
};

struct Parsed {
  std::vector<Record> records;
  std::vector<Problem> problems;  // ones that stop the file from being packed
};

// Widths of AmigaPL texts in a font, as the game measures them.
class Measure {
 public:
  explicit Measure(TextFont font) : font_(std::move(font)) {}
  int Width(std::string_view amigaPL) const;

 private:
  TextFont font_;
};

// The game's 15-px font from a size file; nothing when unreadable.
std::optional<Measure> LoadMeasure(const std::string& sizeFile);

// UTF-8 text of a record as AmigaPL; a character the set lacks becomes '?'
// and is reported at `line`.
std::string RecordText(std::string_view utf8, int line, std::vector<Problem>& out);
// A number with its noun in the form Polish gives it after that number:
// Counted(5, "pytanie", "pytania", "pytań") is "5 pytań".
std::string Counted(std::size_t n, const char* one, const char* few, const char* many);

Parsed ParseSource(std::string_view utf8);
// The records as the game's file: seven LF-terminated lines each.
std::string Pack(const std::vector<Record>& records);
// Splits a question file into records; broken structure is reported and
// the whole records before it are kept.
Parsed ParsePack(std::string_view bytes);
// The UTF-8 source of records whose answer codes are valid.
std::string Unpack(const std::vector<Record>& records);

// A spreadsheet's export, CSV or TSV (sheet.cpp): the records of every row,
// each with the tier its row names.
Parsed ParseSheet(std::string_view utf8);

// The forms a file of questions comes in: an author's UTF-8 source, the
// game's question file, or a spreadsheet's export that holds questions of
// any of the three tiers.
enum class Format { kSource, kPack, kSheet };

// A file's records and every problem it has, sorted by line: those of its
// structure and those of the limits the game relies on, for each tier a
// spreadsheet fills.
Parsed Check(std::string_view bytes, Format format, const Measure& measure);
// A sheet's records of one tier, in their order.
std::vector<Record> OfTier(const std::vector<Record>& records, int tier);

// A question file as a source that packs back to the same bytes; problems
// instead when some record cannot be written that way.
struct Unpacked {
  std::optional<std::string> source;
  std::vector<Problem> problems;
};
Unpacked UnpackFile(std::string_view bytes);

// Questions asked twice, within or across files: each later one is
// reported against the first.
struct NamedRecords {
  std::string file;
  std::vector<Record> records;
};
struct Repeat {
  std::string file;
  int line;
  std::string firstFile;
  int firstLine;
};
std::vector<Repeat> FindRepeats(const std::vector<NamedRecords>& files);

}  // namespace pytania
