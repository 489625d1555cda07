#include "tools/pytania/pytania.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <span>

#include "platform/amigapl.h"
#include "platform/diskfont/disk_font_file.h"

namespace pytania {
namespace {

constexpr const char* kLineNames[kRecordLines] = {"question line 1", "question line 2", "answer A",   "answer B",
                                                  "answer C",        "answer D",        "answer code"};
constexpr const char* kPolishLineNames[kRecordLines] = {
    "pierwszy wiersz pytania", "drugi wiersz pytania", "odpowiedź A", "odpowiedź B", "odpowiedź C", "odpowiedź D",
    "kod odpowiedzi"};

// digits is a minimum width: 9 with 2 digits gives "09", while 0x1F600 with 4 gives all five
// digits, "1F600".
std::string Hex(unsigned value, int digits) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
  return buffer;
}

// Takes an unsigned char so that bytes from 0x80 up compare as positive numbers even where char is
// signed.
bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F || (byte >= 0x80 && byte <= 0x9F); }

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// The bytes the game draws for a line: its text with the bounding LF bytes
// (none before the file's very first line), cut to the 55 bytes a field
// shows. LF has no width in the game's font, but measuring what is drawn
// keeps the rule right for any font.
std::string Drawn(const std::string& text, bool firstOfFile) {
  // With 54 bytes of text the two LFs make 56, and the cut to 55 drops the closing one; on the
  // file's first line the total is 55 and nothing is lost. Text over 54 bytes is left whole, so
  // the width reported is that of all of it.
  std::string drawn = (firstOfFile ? "" : "\n") + text + "\n";
  if (text.size() <= kMaxTextBytes) drawn.resize(std::min<std::size_t>(drawn.size(), 55));
  return drawn;
}

void CheckRecord(const Record& record, bool firstOfFile, bool checkCode, const Measure& measure,
                 std::vector<Problem>& out) {
  for (int i = 0; i < 6; ++i) {
    const std::string& text = record.lines[i];
    const int at = record.at[i];
    const std::string name = kLineNames[i], polish = kPolishLineNames[i];
    if (text.empty()) {
      if (i != 1) out.push_back({at, name + " is empty", polish + ": brak tekstu; wpisz go"});
      continue;
    }
    if (text.size() > kMaxTextBytes) {
      out.push_back({at, name + " has " + std::to_string(text.size()) + " characters; at most 54 fit",
                     polish + ": " + Counted(text.size(), "znak", "znaki", "znaków") +
                         ", a mieści się najwyżej 54; skróć tekst"});
    }
    const auto control = std::find_if(text.begin(), text.end(), [](char c) { return IsControl(c); });
    if (control != text.end()) {
      const std::string hex = Hex(static_cast<unsigned char>(*control), 2);
      out.push_back({at, name + " holds the control byte 0x" + hex,
                     polish + ": znak sterujący 0x" + hex + " (na przykład tabulator); usuń go"});
    }
    if (text.front() == ' ' || text.back() == ' ') {
      const bool starts = text.front() == ' ';
      out.push_back({at, name + (starts ? " starts" : " ends") + " with a space",
                     polish + (starts ? ": spacja na początku" : ": spacja na końcu") + "; usuń ją"});
    }
    const int limit = i < 2 ? kMaxQuestionWidth : kMaxAnswerWidth;
    const int width = measure.Width(Drawn(text, firstOfFile && i == 0));
    if (width > limit) {
      out.push_back({at,
                     name + " is " + std::to_string(width) + " px wide in the 15-px font; at most " +
                         std::to_string(limit) + " fit",
                     polish + ": " + Counted(std::size_t(width), "piksel", "piksele", "pikseli") +
                         " szerokości na ekranie gry, a mieści się " + std::to_string(limit) +
                         "; skróć tekst (szerokie litery, jak W i M, zajmują więcej)"});
    }
  }
  if (checkCode && std::find(std::begin(kCodes), std::end(kCodes), record.lines[6]) == std::end(kCodes)) {
    const std::string code = amigapl::ToUtf8(record.lines[6]);
    out.push_back({record.at[6], "answer code is \"" + code + "\"; it must be 1000 (A), 100 (B), 10 (C) or 1 (D)",
                   "kod odpowiedzi to „" + code + "”, a musi być 1000 (A), 100 (B), 10 (C) albo 1 (D); popraw go"});
  }
}

// The count of one file's records, or of one tier's rows in a sheet
// (`tier`, else empty). `lineEnds` is what the game would index;
// `overflowLine` the line whose end is the first one past its 1399, and
// `firstLine` the line of the first record.
void CheckCount(std::size_t records, int lineEnds, int overflowLine, int firstLine, const std::string& tier,
                std::vector<Problem>& out) {
  const std::string label = tier.empty() ? "" : tier + ": ";
  if (lineEnds > kMaxLineEnds) {
    out.push_back({overflowLine,
                   label + std::to_string(lineEnds) + " line ends (" + std::to_string(records) +
                       " records); the game indexes at most 1399 (199 records)",
                   label + Counted(std::size_t(lineEnds), "koniec wiersza", "końce wierszy", "końców wierszy") + " (" +
                       Counted(records, "pytanie", "pytania", "pytań") +
                       "), a gra czyta najwyżej 1399 (199 pytań); usuń pytania ponad 199"});
  }
  if (records < static_cast<std::size_t>(kMinRecords)) {
    out.push_back(
        {firstLine, label + std::to_string(records) + " records; at least 12 are needed",
         label + Counted(records, "pytanie", "pytania", "pytań") + ", a potrzeba co najmniej 12; dopisz pytania"});
  }
}

// The limits of each record, and the count of records, of one file in the
// game's form or of one tier of a sheet.
void CheckRecords(const std::vector<Record>& records, bool checkCode, int lineEnds, int overflowLine,
                  const std::string& tier, const Measure& measure, std::vector<Problem>& out) {
  for (std::size_t i = 0; i < records.size(); ++i) CheckRecord(records[i], i == 0, checkCode, measure, out);
  CheckCount(records.size(), lineEnds, overflowLine, records.empty() || tier.empty() ? 1 : records[0].at[0], tier, out);
}

// The line ends of records that become a question file: seven each.
int LineEnds(const std::vector<Record>& records) { return static_cast<int>(records.size()) * kRecordLines; }

// Where the first record past what the game indexes begins.
int OverflowLine(const std::vector<Record>& records) {
  const std::size_t fitting = kMaxLineEnds / kRecordLines;
  return records.size() > fitting ? records[fitting].at[0] : 0;
}

void SortByLine(std::vector<Problem>& problems) {
  // Stable, so problems on the same line stay in the order they were found.
  std::stable_sort(problems.begin(), problems.end(),
                   [](const Problem& a, const Problem& b) { return a.line < b.line; });
}

// text is a view into the source, which must outlive the block.
struct SourceLine {
  int number;
  std::string_view text;
};

void ParseBlock(const std::vector<SourceLine>& block, Parsed& parsed) {
  if (block.size() < 5 || block.size() > 6) {
    parsed.problems.push_back({block.front().number,
                               "a record is 1 or 2 question lines and 4 answer lines; this one has " +
                                   std::to_string(block.size()) + (block.size() == 1 ? " line" : " lines"),
                               "pytanie to 1 lub 2 wiersze pytania i 4 odpowiedzi, a tu jest " +
                                   Counted(block.size(), "wiersz", "wiersze", "wierszy") +
                                   "; popraw je, a pytania oddziel od siebie pustym wierszem"});
    return;
  }
  const std::size_t questions = block.size() - 4;
  Record record;
  record.at[1] = block[0].number;
  for (std::size_t i = 0; i < questions; ++i) {
    record.lines[i] = RecordText(block[i].text, block[i].number, parsed.problems);
    record.at[i] = block[i].number;
  }
  int right = -1, marks = 0;
  bool wellFormed = true;
  for (int k = 0; k < 4; ++k) {
    const SourceLine& line = block[questions + k];
    std::string_view rest = line.text;
    const bool marked = !rest.empty() && rest.front() == '*';
    if (marked) rest.remove_prefix(1);
    const char letter = static_cast<char>('A' + k);
    if (rest.size() < 2 || rest[0] != letter || rest[1] != ')' || (rest.size() > 2 && rest[2] != ' ')) {
      const std::string l(1, letter);
      parsed.problems.push_back({line.number,
                                 "expected answer " + l + ": \"" + l + ") …\", or \"*" + l + ") …\" for the right one",
                                 "tu ma być odpowiedź " + l + ": „" + l + ") …”, albo „*" + l + ") …” dla dobrej"});
      wellFormed = false;
      continue;
    }
    rest.remove_prefix(std::min<std::size_t>(rest.size(), 3));
    record.lines[2 + k] = RecordText(rest, line.number, parsed.problems);
    record.at[2 + k] = line.number;
    if (marked) {
      if (++marks == 2) {
        parsed.problems.push_back({line.number, "more than one answer is marked right with *",
                                   "więcej niż jedna odpowiedź ma * dobrej; zostaw gwiazdkę przy jednej"});
      }
      if (right < 0) right = k;
    }
  }
  if (!wellFormed) return;
  if (marks == 0) {
    parsed.problems.push_back({block[questions].number, "no answer is marked right with *",
                               "żadna odpowiedź nie ma * dobrej; postaw * przed literą dobrej odpowiedzi"});
  }
  record.lines[6] = marks == 1 ? kCodes[right] : "";
  record.at[6] = marks == 1 ? record.at[2 + right] : record.at[2];
  parsed.records.push_back(std::move(record));
}

}  // namespace

std::string RecordText(std::string_view utf8, int line, std::vector<Problem>& out) {
  std::string bytes;
  bool malformed = false;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto code = amigapl::NextCodePoint(utf8, at);
    if (!code) {
      if (!malformed) {
        out.push_back({line, "not valid UTF-8", "tekst nie jest zapisany w UTF-8; zapisz plik w kodowaniu UTF-8"});
      }
      malformed = true;
      ++at;
      bytes += '?';
      continue;
    }
    if (const auto byte = amigapl::FromUnicode(*code)) {
      bytes += static_cast<char>(*byte);
    } else {
      const std::size_t end = at;
      std::size_t start = end - 1;
      while (start > 0 && (static_cast<unsigned char>(utf8[start]) & 0xC0) == 0x80) --start;
      const std::string character(utf8.substr(start, end - start)), hex = Hex(*code, 4);
      out.push_back({line, '\'' + character + "' (U+" + hex + ") cannot be written in AmigaPL",
                     "znaku „" + character + "” (U+" + hex + ") nie ma wśród liter gry; zastąp go (zamiast „ ” " +
                         "pisz \", zamiast – pisz -, zamiast … pisz ...)"});
      bytes += '?';
    }
  }
  return bytes;
}

std::string Counted(std::size_t n, const char* one, const char* few, const char* many) {
  const std::size_t tens = n % 100, units = n % 10;
  const char* noun = n == 1 ? one : (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) ? few : many;
  return std::to_string(n) + ' ' + noun;
}

std::vector<std::string_view> TextLines(std::string_view text) {
  std::vector<std::string_view> lines;
  // A closing LF adds no empty last line: "a\n" gives one element, "a\n\n" two. The elements are
  // views, valid as long as the text is.
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);  // files saved with CR LF
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string Describe(const std::string& file, const Problem& problem) {
  return file + ':' + std::to_string(problem.line) + ": " + problem.message;
}

int Measure::Width(std::string_view amigaPL) const {
  RastPort port;
  // RastPort holds a non-const font pointer, so the cast is needed to measure from a const method.
  port.Font = const_cast<TextFont*>(&font_);
  return TextLength(&port, amigaPL.data(), static_cast<ULONG>(amigaPL.size()));
}

std::optional<Measure> LoadMeasure(const std::string& sizeFile) {
  std::ifstream file(sizeFile, std::ios::binary);
  if (!file) return std::nullopt;
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto font = diskfont::ParseSizeFile(bytes);
  if (!font) return std::nullopt;
  return Measure(std::move(*font));
}

Parsed ParseSource(std::string_view utf8) {
  // Left in place, the mark would hide a # at the start of the first line and end up in the first
  // question.
  if (utf8.starts_with("\xEF\xBB\xBF")) utf8.remove_prefix(3);  // editors' byte order mark
  Parsed parsed;
  std::vector<SourceLine> block;
  int number = 0;
  for (const std::string_view text : TextLines(utf8)) {
    ++number;
    // Comment lines are counted, so numbers match the editor's, but they do not end a record: one
    // may stand between two answers.
    if (text.starts_with('#')) continue;
    if (IsBlank(text)) {
      // Several blank lines in a row reach this with an empty block, which ParseBlock cannot take.
      if (!block.empty()) ParseBlock(block, parsed);
      block.clear();
      continue;
    }
    block.push_back({number, text});
  }
  // The last record need not be followed by a blank line.
  if (!block.empty()) ParseBlock(block, parsed);
  // ParseBlock reports a missing mark at answer A after it has been through the later answers, so
  // the problems may arrive out of order.
  SortByLine(parsed.problems);
  return parsed;
}

// Checks nothing; callers pass records already found free of problems. An empty line is still
// written as a bare LF, which keeps every record at seven lines.
std::string Pack(const std::vector<Record>& records) {
  std::string bytes;
  for (const Record& record : records) {
    for (const std::string& line : record.lines) bytes += line + '\n';
  }
  return bytes;
}

Parsed ParsePack(std::string_view bytes) {
  Parsed parsed;
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  if (!bytes.empty() && bytes.back() != '\n') {
    parsed.problems.push_back({static_cast<int>(lines.size()), "the last line does not end with LF",
                               "ostatni wiersz nie kończy się znakiem końca wiersza (LF)"});
  }
  if (lines.size() % kRecordLines != 0) {
    parsed.problems.push_back({static_cast<int>(lines.size()),
                               std::to_string(lines.size()) + " lines do not make whole records of 7; the last has " +
                                   std::to_string(lines.size() % kRecordLines),
                               Counted(lines.size(), "wiersz", "wiersze", "wierszy") +
                                   " nie składa się na pełne pytania po 7; ostatnie ma " +
                                   Counted(lines.size() % kRecordLines, "wiersz", "wiersze", "wierszy")});
  }
  for (std::size_t first = 0; first + kRecordLines <= lines.size(); first += kRecordLines) {
    Record record;
    for (int k = 0; k < kRecordLines; ++k) {
      record.lines[k] = lines[first + k];
      record.at[k] = static_cast<int>(first) + k + 1;
    }
    parsed.records.push_back(std::move(record));
  }
  return parsed;
}

std::string Unpack(const std::vector<Record>& records) {
  std::string source;
  for (const Record& record : records) {
    // The blank line between records is what lets ParseSource tell them apart; an empty second
    // question line is left out below for the same reason.
    if (!source.empty()) source += '\n';
    source += amigapl::ToUtf8(record.lines[0]) + '\n';
    if (!record.lines[1].empty()) source += amigapl::ToUtf8(record.lines[1]) + '\n';
    for (int k = 0; k < 4; ++k) {
      if (record.lines[6] == kCodes[k]) source += '*';
      source += static_cast<char>('A' + k);
      source += ')';
      if (!record.lines[2 + k].empty()) source += ' ' + amigapl::ToUtf8(record.lines[2 + k]);
      source += '\n';
    }
  }
  return source;
}

Unpacked UnpackFile(std::string_view bytes) {
  Parsed parsed = ParsePack(bytes);
  Unpacked unpacked;
  unpacked.problems = parsed.problems;
  for (const Record& record : parsed.records) {
    const Parsed again = ParseSource(Unpack({record}));
    if (!again.problems.empty() || again.records.size() != 1 || Pack(again.records) != Pack({record})) {
      unpacked.problems.push_back({record.at[0], "this record cannot be written as a source that packs back to it",
                                   "tego pytania nie da się zapisać jako tekstu, który da z powrotem ten sam plik"});
    }
  }
  if (unpacked.problems.empty()) unpacked.source = Unpack(parsed.records);
  return unpacked;
}

Parsed Check(std::string_view bytes, Format format, const Measure& measure) {
  Parsed checked = format == Format::kSource ? ParseSource(bytes)
                   : format == Format::kPack ? ParsePack(bytes)
                                             : ParseSheet(bytes);
  const std::vector<Record>& records = checked.records;
  if (format == Format::kSheet) {
    for (int tier = 0; tier < kTiers; ++tier) {
      const std::vector<Record> ofTier = OfTier(records, tier);
      if (!ofTier.empty()) {
        CheckRecords(ofTier, false, LineEnds(ofTier), OverflowLine(ofTier), kTierWords[tier], measure,
                     checked.problems);
      }
    }
  } else if (format == Format::kSource) {
    // A source's line ends are the ones its pack will have.
    CheckRecords(records, false, LineEnds(records), OverflowLine(records), "", measure, checked.problems);
  } else {
    // A pack's are what the game would index, whole records or not.
    CheckRecords(records, true, static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')), kMaxLineEnds + 1, "",
                 measure, checked.problems);
  }
  SortByLine(checked.problems);
  return checked;
}

std::vector<Record> OfTier(const std::vector<Record>& records, int tier) {
  std::vector<Record> ofTier;
  std::copy_if(records.begin(), records.end(), std::back_inserter(ofTier),
               [tier](const Record& record) { return record.tier == tier; });
  return ofTier;
}

std::vector<Repeat> FindRepeats(const std::vector<NamedRecords>& files) {
  // Case, spacing and the split into two lines do not make a question new.
  auto key = [](const Record& record) {
    // Builds the text compared: the two lines joined by a space, capitals lowered by adding 0x20,
    // runs of spaces made one and outer spaces dropped. "Ile  to" and "jest 2?" become "ile to
    // jest 2?", the same as that question on one line.
    std::string text;
    for (const char c : record.lines[0] + ' ' + record.lines[1]) {
      auto byte = static_cast<unsigned char>(c);
      if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) byte += 0x20;
      if (byte == ' ' && (text.empty() || text.back() == ' ')) continue;
      text += static_cast<char>(byte);
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  };
  std::map<std::string, std::pair<std::string, int>> first;
  std::vector<Repeat> repeats;
  for (const NamedRecords& file : files) {
    for (const Record& record : file.records) {
      // try_emplace leaves an existing entry alone, so a third copy is also reported against the
      // first and not against the second.
      const auto [where, added] = first.try_emplace(key(record), file.file, record.at[0]);
      if (!added) repeats.push_back({file.file, record.at[0], where->second.first, where->second.second});
    }
  }
  return repeats;
}

}  // namespace pytania
