// drabina-pytania: packs, unpacks and checks question files.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/pytania/pytania.h"
#include "tools/pytania/warnings.h"

namespace {

constexpr const char* kUsage =
    "usage: drabina-pytania [--font SIZEFILE] pack SOURCE.txt OUT.apl\n"
    "       drabina-pytania [--font SIZEFILE] pack SHEET.csv|SHEET.tsv FOLDER\n"
    "       drabina-pytania [--font SIZEFILE] unpack IN.apl OUT.txt\n"
    "       drabina-pytania [--font SIZEFILE] check [--accepted LIST] FILE...\n"
    "a sheet's tiers go to FOLDER/latwe.apl, trudniejsze.apl and najtrudniejsze.apl;\n"
    "check takes question files, .txt sources and sheets; problems are printed as FILE:LINE: message,\n"
    "warnings as FILE:LINE: warning: message, leaving out the words LIST accepts.\n";

// Binary mode hands the parsers the bytes unchanged, CR included. A file that opens but holds
// nothing gives an empty string, not nullopt.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The stream buffers its output, so a full disk may show up only at the flush; the result is
// therefore taken after it.
bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
  return static_cast<bool>(file.flush());
}

// The drawer holds the game's fonts beside the program, an installed game
// in its shared data folder; the source tree's copy serves a binary run from
// elsewhere.
std::optional<pytania::Measure> FindFont(const std::optional<std::string>& given) {
  std::vector<std::string> candidates;
  if (given) {
    // A font given with --font is the sole candidate: if it cannot be read, no other is tried in
    // its place.
    candidates.push_back(*given);
  } else {
    // The error_code overload reports failure without throwing; then the path built into the
    // program is the one candidate left.
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
      candidates.push_back((self.parent_path() / "fonts/xhelveticapl/15").string());
      candidates.push_back((self.parent_path() / DRABINA_DATA_FROM_PROGRAM / "fonts/xhelveticapl/15").string());
    }
    candidates.push_back(DRABINA_FONT_FILE);
  }
  for (const std::string& path : candidates) {
    if (auto measure = pytania::LoadMeasure(path)) return measure;
  }
  std::cerr << "drabina-pytania: cannot read the 15-px font " << candidates.front() << "\n";
  return std::nullopt;
}

bool IsSource(const std::string& path) { return path.ends_with(".txt"); }
bool IsSheet(const std::string& path) { return path.ends_with(".csv") || path.ends_with(".tsv"); }
pytania::Format FormatOf(const std::string& path) {
  return IsSource(path) ? pytania::Format::kSource : IsSheet(path) ? pytania::Format::kSheet : pytania::Format::kPack;
}

int Report(const std::string& file, const std::vector<pytania::Problem>& problems) {
  for (const auto& problem : problems) std::cout << pytania::Describe(file, problem) << '\n';
  return problems.empty() ? 0 : 1;
}

// A source into one question file; a sheet into one for each tier it fills.
int Pack(const std::string& in, const std::string& out, const pytania::Measure& measure) {
  const bool sheet = IsSheet(in);
  if (sheet && !std::filesystem::is_directory(out)) return Report(out, {{0, "is not a folder"}});
  const auto text = ReadFile(in);
  if (!text) return Report(in, {{0, "cannot be read"}});
  auto checked = pytania::Check(*text, sheet ? pytania::Format::kSheet : pytania::Format::kSource, measure);
  for (const auto& repeat : pytania::FindRepeats({{in, checked.records}})) {
    checked.problems.push_back({repeat.line, "question repeated from line " + std::to_string(repeat.firstLine)});
  }
  if (Report(in, checked.problems) != 0) {
    std::cerr << "drabina-pytania: " << out << " not written\n";
    return 1;
  }
  if (!sheet) return WriteFile(out, pytania::Pack(checked.records)) ? 0 : Report(out, {{0, "cannot be written"}});
  for (int tier = 0; tier < pytania::kTiers; ++tier) {
    const auto records = pytania::OfTier(checked.records, tier);
    if (records.empty()) continue;
    const std::string file = (std::filesystem::path(out) / (std::string(pytania::kTierFiles[tier]) + ".apl")).string();
    if (!WriteFile(file, pytania::Pack(records))) return Report(file, {{0, "cannot be written"}});
    std::cout << file << ": " << records.size() << " questions\n";
  }
  return 0;
}

// Needs no font, since nothing is measured. UnpackFile sets source when it found no problems, so
// source may be dereferenced once Report has returned 0.
int Unpack(const std::string& in, const std::string& out) {
  const auto bytes = ReadFile(in);
  if (!bytes) return Report(in, {{0, "cannot be read"}});
  const auto unpacked = pytania::UnpackFile(*bytes);
  if (Report(in, unpacked.problems) != 0) {
    std::cerr << "drabina-pytania: " << out << " not written\n";
    return 1;
  }
  if (!WriteFile(out, *unpacked.source)) return Report(out, {{0, "cannot be written"}});
  return 0;
}

// Warnings are advice: they are printed, but only problems fail the check.
int Check(const std::vector<std::string>& files, const std::optional<std::string>& acceptedList,
          const pytania::Measure& measure) {
  int status = 0;
  pytania::AcceptedWords accepted;
  if (acceptedList) {
    const auto text = ReadFile(*acceptedList);
    if (!text) return Report(*acceptedList, {{0, "cannot be read"}});
    accepted = pytania::ParseAccepted(*text);
    status |= Report(*acceptedList, accepted.problems);
  }
  std::vector<pytania::NamedRecords> all;
  for (const std::string& file : files) {
    const auto bytes = ReadFile(file);
    if (!bytes) {
      status |= Report(file, {{0, "cannot be read"}});
      continue;
    }
    auto checked = pytania::Check(*bytes, FormatOf(file), measure);
    status |= Report(file, checked.problems);
    all.push_back({file, std::move(checked.records)});
  }
  for (const auto& repeat : pytania::FindRepeats(all)) {
    // A source checked together with its own pack is no repeat.
    const std::filesystem::path a(repeat.file), b(repeat.firstFile);
    if (a.stem() == b.stem() && IsSource(repeat.file) != IsSource(repeat.firstFile)) continue;
    std::cout << repeat.file << ':' << repeat.line << ": question repeated from " << repeat.firstFile << ':'
              << repeat.firstLine << '\n';
    status = 1;
  }
  for (const auto& warning : pytania::FindWarnings(all)) {
    if (!pytania::Accepts(accepted, warning)) std::cout << pytania::Describe(warning) << '\n';
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::optional<std::string> font;
  // --font is recognised only as the first argument. Erasing it with its value puts the command at
  // args[0], where the tests below expect it.
  if (args.size() >= 2 && args[0] == "--font") {
    font = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  std::optional<std::string> accepted;
  if (args.size() >= 3 && args[0] == "check" && args[1] == "--accepted") {
    accepted = args[2];
    // Takes out the option and its value: check --accepted LIST a.txt becomes check a.txt, so the
    // files start at args[1].
    args.erase(args.begin() + 1, args.begin() + 3);
  }
  const bool valid =
      !args.empty() && ((args[0] == "pack" && args.size() == 3) || (args[0] == "unpack" && args.size() == 3) ||
                        (args[0] == "check" && args.size() >= 2));
  // Status 2 means the tool could not start its work, through bad arguments or a missing font; 1
  // means problems in the files.
  if (!valid) {
    std::cerr << kUsage;
    return 2;
  }
  // Handled before FindFont so that unpacking works where no font can be read.
  if (args[0] == "unpack") return Unpack(args[1], args[2]);
  const auto measure = FindFont(font);
  if (!measure) return 2;
  if (args[0] == "pack") return Pack(args[1], args[2], *measure);
  return Check({args.begin() + 1, args.end()}, accepted, *measure);
}
