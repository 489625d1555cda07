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

std::string Hex(unsigned value, int digits) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
  return buffer;
}

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F || (byte >= 0x80 && byte <= 0x9F); }

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// The bytes the game draws for a line: its text with the bounding LF bytes
// (none before the file's very first line), cut to the 55 bytes a field
// shows. LF has no width in the game's font, but measuring what is drawn
// keeps the rule right for any font.
std::string Drawn(const std::string& text, bool firstOfFile) {
  std::string drawn = (firstOfFile ? "" : "\n") + text + "\n";
  if (text.size() <= kMaxTextBytes) drawn.resize(std::min<std::size_t>(drawn.size(), 55));
  return drawn;
}

void CheckRecord(const Record& record, bool firstOfFile, bool checkCode, const Measure& measure,
                 std::vector<Problem>& out) {
  for (int i = 0; i < 6; ++i) {
    const std::string& text = record.lines[i];
    const int at = record.at[i];
    const std::string name = kLineNames[i];
    if (text.empty()) {
      if (i != 1) out.push_back({at, name + " is empty"});
      continue;
    }
    if (text.size() > kMaxTextBytes) {
      out.push_back({at, name + " has " + std::to_string(text.size()) + " characters; at most 54 fit"});
    }
    const auto control = std::find_if(text.begin(), text.end(), [](char c) { return IsControl(c); });
    if (control != text.end()) {
      out.push_back({at, name + " holds the control byte 0x" + Hex(static_cast<unsigned char>(*control), 2)});
    }
    if (text.front() == ' ' || text.back() == ' ') {
      out.push_back({at, name + (text.front() == ' ' ? " starts" : " ends") + " with a space"});
    }
    const int limit = i < 2 ? kMaxQuestionWidth : kMaxAnswerWidth;
    const int width = measure.Width(Drawn(text, firstOfFile && i == 0));
    if (width > limit) {
      out.push_back({at, name + " is " + std::to_string(width) + " px wide in the 15-px font; at most " +
                             std::to_string(limit) + " fit"});
    }
  }
  if (checkCode && std::find(std::begin(kCodes), std::end(kCodes), record.lines[6]) == std::end(kCodes)) {
    out.push_back({record.at[6], "answer code is \"" + amigapl::ToUtf8(record.lines[6]) +
                                     "\"; it must be 1000 (A), 100 (B), 10 (C) or 1 (D)"});
  }
}

// `lineEnds` is what the game would index; `overflowLine` the line whose
// end is the first one past its 1399.
void CheckCount(std::size_t records, int lineEnds, int overflowLine, std::vector<Problem>& out) {
  if (lineEnds > kMaxLineEnds) {
    out.push_back({overflowLine, std::to_string(lineEnds) + " line ends (" + std::to_string(records) +
                                     " records); the game indexes at most 1399 (199 records)"});
  }
  if (records < static_cast<std::size_t>(kMinRecords)) {
    out.push_back({1, std::to_string(records) + " records; at least 12 are needed"});
  }
}

void SortByLine(std::vector<Problem>& problems) {
  std::stable_sort(problems.begin(), problems.end(),
                   [](const Problem& a, const Problem& b) { return a.line < b.line; });
}

// UTF-8 text as AmigaPL; a character the set lacks becomes '?' and is reported.
std::string ToAmigaPL(std::string_view utf8, int line, std::vector<Problem>& out) {
  std::string bytes;
  bool malformed = false;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto code = amigapl::NextCodePoint(utf8, at);
    if (!code) {
      if (!malformed) out.push_back({line, "not valid UTF-8"});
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
      std::string message(1, '\'');
      message.append(utf8.substr(start, end - start));
      message.append("' (U+").append(Hex(*code, 4)).append(") cannot be written in AmigaPL");
      out.push_back({line, std::move(message)});
      bytes += '?';
    }
  }
  return bytes;
}

struct SourceLine {
  int number;
  std::string_view text;
};

void ParseBlock(const std::vector<SourceLine>& block, Parsed& parsed) {
  if (block.size() < 5 || block.size() > 6) {
    parsed.problems.push_back(
        {block.front().number, "a record is 1 or 2 question lines and 4 answer lines; this one has " +
                                   std::to_string(block.size()) + (block.size() == 1 ? " line" : " lines")});
    return;
  }
  const std::size_t questions = block.size() - 4;
  Record record;
  record.at[1] = block[0].number;
  for (std::size_t i = 0; i < questions; ++i) {
    record.lines[i] = ToAmigaPL(block[i].text, block[i].number, parsed.problems);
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
      parsed.problems.push_back({line.number, std::string("expected answer ") + letter + ": \"" + letter +
                                                  ") …\", or \"*" + letter + ") …\" for the right one"});
      wellFormed = false;
      continue;
    }
    rest.remove_prefix(std::min<std::size_t>(rest.size(), 3));
    record.lines[2 + k] = ToAmigaPL(rest, line.number, parsed.problems);
    record.at[2 + k] = line.number;
    if (marked) {
      if (++marks == 2) parsed.problems.push_back({line.number, "more than one answer is marked right with *"});
      if (right < 0) right = k;
    }
  }
  if (!wellFormed) return;
  if (marks == 0) parsed.problems.push_back({block[questions].number, "no answer is marked right with *"});
  record.lines[6] = marks == 1 ? kCodes[right] : "";
  record.at[6] = marks == 1 ? record.at[2 + right] : record.at[2];
  parsed.records.push_back(std::move(record));
}

}  // namespace

std::vector<std::string_view> TextLines(std::string_view text) {
  std::vector<std::string_view> lines;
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
  if (utf8.starts_with("\xEF\xBB\xBF")) utf8.remove_prefix(3);  // editors' byte order mark
  Parsed parsed;
  std::vector<SourceLine> block;
  int number = 0;
  for (const std::string_view text : TextLines(utf8)) {
    ++number;
    if (text.starts_with('#')) continue;
    if (IsBlank(text)) {
      if (!block.empty()) ParseBlock(block, parsed);
      block.clear();
      continue;
    }
    block.push_back({number, text});
  }
  if (!block.empty()) ParseBlock(block, parsed);
  SortByLine(parsed.problems);
  return parsed;
}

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
    parsed.problems.push_back({static_cast<int>(lines.size()), "the last line does not end with LF"});
  }
  if (lines.size() % kRecordLines != 0) {
    parsed.problems.push_back({static_cast<int>(lines.size()),
                               std::to_string(lines.size()) + " lines do not make whole records of 7; the last has " +
                                   std::to_string(lines.size() % kRecordLines)});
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
      unpacked.problems.push_back({record.at[0], "this record cannot be written as a source that packs back to it"});
    }
  }
  if (unpacked.problems.empty()) unpacked.source = Unpack(parsed.records);
  return unpacked;
}

Parsed Check(std::string_view bytes, Format format, const Measure& measure) {
  const bool source = format == Format::kSource;
  Parsed checked = source ? ParseSource(bytes) : ParsePack(bytes);
  const std::vector<Record>& records = checked.records;
  for (std::size_t i = 0; i < records.size(); ++i) {
    CheckRecord(records[i], i == 0, !source, measure, checked.problems);
  }
  // A source's line ends are the ones its pack will have; a pack's are
  // what the game would index, whole records or not.
  const std::size_t fitting = kMaxLineEnds / kRecordLines;
  const int lineEnds = source ? static_cast<int>(records.size()) * kRecordLines
                              : static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
  const int overflowLine = !source ? kMaxLineEnds + 1 : records.size() > fitting ? records[fitting].at[0] : 0;
  CheckCount(records.size(), lineEnds, overflowLine, checked.problems);
  SortByLine(checked.problems);
  return checked;
}

std::vector<Repeat> FindRepeats(const std::vector<NamedRecords>& files) {
  // Case, spacing and the split into two lines do not make a question new.
  auto key = [](const Record& record) {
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
      const auto [where, added] = first.try_emplace(key(record), file.file, record.at[0]);
      if (!added) repeats.push_back({file.file, record.at[0], where->second.first, where->second.second});
    }
  }
  return repeats;
}

}  // namespace pytania
