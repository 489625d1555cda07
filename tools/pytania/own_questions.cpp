#include "tools/pytania/own_questions.h"

#include <algorithm>

#include "tools/pytania/warnings.h"

namespace pytania {
namespace {

// A file of binary bytes can give a problem a line: the player needs the first few.
constexpr std::size_t kMostErrorsAFile = 50;

struct Named {
  std::optional<Format> format;
  int tier = -1;  // the tier a source or a question file fills; -1 for a sheet
};

// Lowercase ASCII, and Ł as l, as a player may name a tier's file: "Łatwe.TXT".
std::string Folded(std::string_view utf8) {
  std::string folded;
  for (std::size_t at = 0; at < utf8.size(); ++at) {
    if (utf8.substr(at).starts_with("\xC5\x81") || utf8.substr(at).starts_with("\xC5\x82")) {
      folded += 'l';
      ++at;
    } else {
      folded += char(utf8[at] >= 'A' && utf8[at] <= 'Z' ? utf8[at] + 32 : utf8[at]);
    }
  }
  return folded;
}

Named NameOf(const std::string& name) {
  const std::string folded = Folded(name);
  const std::size_t dot = folded.rfind('.');
  if (dot == std::string::npos) return {};
  const std::string stem = folded.substr(0, dot), ending = folded.substr(dot + 1);
  if (ending == "csv" || ending == "tsv") return {Format::kSheet};
  const auto tier = std::find(std::begin(kTierFiles), std::end(kTierFiles), stem);
  if (tier == std::end(kTierFiles) || (ending != "txt" && ending != "apl")) return {};
  return {ending == "txt" ? Format::kSource : Format::kPack, int(tier - std::begin(kTierFiles))};
}

void AddErrors(const GivenFile& file, const std::vector<Problem>& problems, OwnQuestions& own) {
  for (std::size_t i = 0; i < problems.size() && i < kMostErrorsAFile; ++i) {
    own.errors.push_back({file.name, problems[i].line, problems[i].polish});
  }
  if (problems.size() > kMostErrorsAFile) {
    own.errors.push_back({file.name, 0,
                          "i jeszcze " + Counted(problems.size() - kMostErrorsAFile, "błąd", "błędy", "błędów") +
                              " w tym pliku: popraw te powyżej i sprawdź plik jeszcze raz"});
  }
}

}  // namespace

OwnQuestions CheckOwnQuestions(const std::vector<GivenFile>& files, const Measure& measure) {
  OwnQuestions own;
  std::vector<NamedRecords> all;
  std::array<std::vector<Record>, kTiers> tiers;
  std::array<const GivenFile*, kTiers> filledBy{};
  for (const GivenFile& file : files) {
    const Named named = NameOf(file.name);
    if (!named.format) {
      own.errors.push_back({file.name, 0,
                            "nie wiadomo, które to pytania: nazwij plik latwe.txt, trudniejsze.txt albo "
                            "najtrudniejsze.txt, a arkusz zapisz jako CSV"});
      continue;
    }
    if (file.bytes.find('\0') != std::string::npos) {
      own.errors.push_back({file.name, 0, "to nie jest plik tekstowy: zapisz pytania jako tekst (UTF-8) albo CSV"});
      continue;
    }
    Parsed checked = Check(file.bytes, *named.format, measure);
    AddErrors(file, checked.problems, own);
    for (int tier = 0; tier < kTiers; ++tier) {
      std::vector<Record> records = named.tier == tier ? checked.records
                                    : named.tier < 0   ? OfTier(checked.records, tier)
                                                       : std::vector<Record>{};
      if (records.empty()) continue;
      if (filledBy[tier] != nullptr) {
        own.errors.push_back({file.name, 0,
                              std::string("pytania poziomu ") + kTierWords[tier] + " są już w pliku " +
                                  filledBy[tier]->name + ": zostaw je w jednym pliku"});
        continue;
      }
      filledBy[tier] = &file;
      tiers[tier] = std::move(records);
    }
    all.push_back({file.name, std::move(checked.records)});
  }
  for (const Repeat& repeat : FindRepeats(all)) {
    own.errors.push_back({repeat.file, repeat.line,
                          "to pytanie już jest w pliku " + repeat.firstFile + ", wiersz " +
                              std::to_string(repeat.firstLine) + ": usuń jedno z nich"});
  }
  // Warnings compare every pair of records: looked for only among as many
  // as the game's three files can hold, so that a file of thousands is
  // told its count at once.
  std::size_t records = 0;
  for (const NamedRecords& file : all) records += file.records.size();
  if (records <= std::size_t(kTiers * kMaxLineEnds / kRecordLines)) {
    for (const Warning& w : FindWarnings(all)) own.warnings.push_back({w.file, w.line, w.polish});
  }
  if (files.empty()) own.errors.push_back({"", 0, "nie ma żadnego pliku z pytaniami"});
  if (!own.errors.empty()) return own;
  for (int tier = 0; tier < kTiers; ++tier) {
    if (filledBy[tier] != nullptr) own.tiers[tier] = Pack(tiers[tier]);
  }
  return own;
}

}  // namespace pytania
