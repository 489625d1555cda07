// Questions from a spreadsheet: what a spreadsheet saves as CSV (cells
// between ; or , as a Polish or an English one does) or as TSV (tabs). Its
// first row names the columns, poziom;pytanie;A;B;C;D;dobra; each row after
// it is one question: its tier (łatwe, trudniejsze, najtrudniejsze, or 1,
// 2, 3), the question in one or two lines (a line break in its cell, or
// |), the four answers and the right one's letter. Cells are quoted as
// spreadsheets quote them: "…", with "" for a quote, around a cell that
// holds the separator, a quote or a line break. UTF-8, with or without a
// byte order mark; spaces around a cell's text are a spreadsheet's, not
// the text's.
#include <algorithm>

#include "tools/pytania/pytania.h"

namespace pytania {
namespace {

constexpr const char* kColumns[kRecordLines] = {"poziom", "pytanie", "a", "b", "c", "d", "dobra"};
constexpr const char* kHeader = "poziom;pytanie;A;B;C;D;dobra";
// A row of more cells than this is reported, and the rest not kept.
constexpr std::size_t kMostCells = 64;

struct Cell {
  std::string text;
  int line = 0;
};

struct Row {
  std::vector<Cell> cells;
  std::size_t count = 0;  // cells in the file, kept or not
  int line = 0;
  bool unclosed = false;  // a quote ran to the file's end
};

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The next row from `at`, whose line is `line`; both move past it.
Row NextRow(std::string_view text, char separator, std::size_t& at, int& line) {
  Row row{{}, 0, line, false};
  Cell cell{"", line};
  bool quoted = false, wasQuoted = false;
  auto endCell = [&] {
    if (row.cells.size() < kMostCells) row.cells.push_back(std::move(cell));
    ++row.count;
    cell = {"", line};
    wasQuoted = false;
  };
  while (at < text.size()) {
    const char c = text[at++];
    if (quoted) {
      if (c == '"' && at < text.size() && text[at] == '"') {
        cell.text += '"';
        ++at;
      } else if (c == '"') {
        quoted = false;
      } else {
        if (c == '\n') ++line;
        if (!(c == '\r' && at < text.size() && text[at] == '\n')) cell.text += c;
      }
    } else if (c == '"' && !wasQuoted && Trimmed(cell.text).empty()) {
      quoted = wasQuoted = true;
      cell.text.clear();
    } else if (c == separator) {
      endCell();
    } else if (c == '\n') {
      ++line;
      break;
    } else if (c != '\r' || (at < text.size() && text[at] != '\n')) {
      cell.text += c;
    }
  }
  endCell();
  row.unclosed = quoted;
  return row;
}

bool Blank(const Row& row) {
  return std::all_of(row.cells.begin(), row.cells.end(), [](const Cell& c) { return Trimmed(c.text).empty(); });
}

// The cells a row has up to its last that holds anything: a spreadsheet
// may end rows with empty cells.
std::size_t Filled(const Row& row) {
  if (row.count > row.cells.size()) return row.count;
  std::size_t filled = row.cells.size();
  while (filled > 0 && Trimmed(row.cells[filled - 1].text).empty()) --filled;
  return filled;
}

std::string Lower(std::string_view utf8) {
  std::string lower(utf8);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? char(c + 32) : c;
  return lower;
}

bool IsHeader(const Row& row) {
  if (Filled(row) != kRecordLines) return false;
  for (int k = 0; k < kRecordLines; ++k) {
    if (Lower(Trimmed(row.cells[std::size_t(k)].text)) != kColumns[k]) return false;
  }
  return true;
}

int TierOf(std::string_view cell) {
  const std::string word = Lower(Trimmed(cell));
  for (int tier = 0; tier < kTiers; ++tier) {
    if (word == kTierFiles[tier] || word == Lower(kTierWords[tier]) || word == std::to_string(tier + 1)) return tier;
  }
  // Ł, the capital of ł, is not folded above.
  if (word ==
      "\xC5\x81"
      "atwe")
    return 0;
  return -1;
}

void ParseRow(const Row& row, Parsed& parsed) {
  const int line = row.line;
  if (row.unclosed) {
    parsed.problems.push_back({line, "a quote opened in this row is never closed",
                               "cudzysłów otwarty w tym wierszu nie jest zamknięty; zamknij go albo usuń"});
    return;
  }
  if (const std::size_t filled = Filled(row); filled > kRecordLines) {
    parsed.problems.push_back({line, "the row has " + std::to_string(filled) + " cells; the sheet has 7 columns",
                               "wiersz ma " + Counted(filled, "komórkę", "komórki", "komórek") +
                                   ", a arkusz ma 7 kolumn; usuń nadmiarowe, a tekst ze średnikiem albo " +
                                   "przecinkiem weź w cudzysłów"});
    return;
  }
  auto cell = [&](int k) { return std::size_t(k) < row.cells.size() ? Trimmed(row.cells[std::size_t(k)].text) : ""; };
  Record record;
  record.tier = TierOf(cell(0));
  if (record.tier < 0) {
    const std::string given(cell(0));
    parsed.problems.push_back(
        {line, "poziom is \"" + given + "\"; it must be łatwe, trudniejsze or najtrudniejsze (or 1, 2, 3)",
         "poziom to „" + given + "”, a ma być łatwe, trudniejsze albo najtrudniejsze (albo 1, 2, 3); popraw go"});
    return;
  }
  // The question's lines: a line break in the cell, or |.
  std::string question(cell(1));
  std::replace(question.begin(), question.end(), '|', '\n');
  std::vector<std::string_view> lines = TextLines(question);
  if (lines.size() > 2) {
    parsed.problems.push_back({line, "the question has " + std::to_string(lines.size()) + " lines; at most 2 fit",
                               "pytanie ma " + Counted(lines.size(), "wiersz", "wiersze", "wierszy") +
                                   ", a mieszczą się najwyżej 2; skróć je"});
    return;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    record.lines[i] = RecordText(Trimmed(lines[i]), line, parsed.problems);
  }
  for (int k = 0; k < 4; ++k) record.lines[std::size_t(2 + k)] = RecordText(cell(2 + k), line, parsed.problems);
  const std::string right = Lower(cell(6));
  if (right.size() == 1 && right[0] >= 'a' && right[0] <= 'd') {
    record.lines[6] = kCodes[right[0] - 'a'];
  } else {
    const std::string given(cell(6));
    parsed.problems.push_back({line, "dobra is \"" + given + "\"; it must be the right answer's letter, A to D",
                               "dobra to „" + given + "”, a ma być litera dobrej odpowiedzi: A, B, C albo D"});
  }
  record.at.fill(line);
  parsed.records.push_back(std::move(record));
}

}  // namespace

Parsed ParseSheet(std::string_view utf8) {
  if (utf8.starts_with("\xEF\xBB\xBF")) utf8.remove_prefix(3);
  Parsed parsed;
  // The separator is the one that makes the first row the header.
  std::optional<char> separator;
  std::size_t cells = 0;
  for (const char candidate : {'\t', ';', ','}) {
    std::size_t at = 0;
    int line = 1;
    const Row header = NextRow(utf8, candidate, at, line);
    cells = std::max(cells, Filled(header));
    if (IsHeader(header)) {
      separator = candidate;
      break;
    }
  }
  if (!separator) {
    parsed.problems.push_back(
        {1,
         "the first row must name the columns " + std::string(kHeader) +
             ", with ; or , or a tab between them; it has " + std::to_string(cells) + (cells == 1 ? " cell" : " cells"),
         "pierwszy wiersz arkusza ma nazywać kolumny " + std::string(kHeader) +
             ", oddzielone ; albo , albo tabulatorem, a ma " + Counted(cells, "komórkę", "komórki", "komórek") +
             "; popraw go albo zacznij od wzoru arkusza"});
    return parsed;
  }
  std::size_t at = 0;
  int line = 1;
  NextRow(utf8, *separator, at, line);
  while (at < utf8.size()) {
    const Row row = NextRow(utf8, *separator, at, line);
    if (!Blank(row) || row.count > row.cells.size()) ParseRow(row, parsed);
  }
  if (parsed.records.empty() && parsed.problems.empty()) {
    parsed.problems.push_back({1, "the sheet holds no questions", "arkusz nie ma żadnego pytania; dopisz je"});
  }
  return parsed;
}

}  // namespace pytania
