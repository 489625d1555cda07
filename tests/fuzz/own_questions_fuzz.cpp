// A player's own questions from any bytes, as the web page hands them to
// its checker: the first byte chooses the file (a sheet, a source or a
// question file), the rest is its content. Either something stops the
// questions, and no tier is made, or every tier made is a question file
// that the check finds nothing wrong with.
#include <cstdint>
#include <string>

#include "tests/fuzz/check.h"
#include "tools/pytania/own_questions.h"

namespace {

const pytania::Measure& Font() {
  static const auto measure = pytania::LoadMeasure(DRABINA_SOURCE_DIR "/data/fonts/xhelveticapl/15");
  Check(measure.has_value());
  return *measure;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const char* const kNames[] = {"klasa.csv", "klasa.tsv", "latwe.txt", "najtrudniejsze.apl"};
  const std::string name = kNames[data[0] % 4];
  const auto own = pytania::CheckOwnQuestions({{name, std::string(data + 1, data + size)}}, Font());
  for (const auto& tier : own.tiers) {
    Check(!tier || own.errors.empty());
    if (tier) Check(pytania::Check(*tier, pytania::Format::kPack, Font()).problems.empty());
  }
  return 0;
}
