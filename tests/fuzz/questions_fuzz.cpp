// A question file from any bytes: indexed, five records drawn with the
// game's random source from a fixed seed, each copied and its answer code
// parsed. The buffer is exactly the file's size, as the game allocates it,
// so a read past its end is caught. What the bank made of the file is held
// against a plain split of the bytes into lines.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "quiz/question_bank.h"
#include "shell/random_source.h"
#include "tests/fuzz/check.h"

namespace {

// Where each line's copy starts and ends (inclusive): from the LF before it
// to the LF after it, the first from the file's start, the last indexed one
// to the file's end. Only as many lines as the index has entries.
struct Span {
  std::size_t from;
  std::size_t to;
};
std::vector<Span> LineSpans(const std::uint8_t* data, std::size_t size) {
  std::vector<std::size_t> starts = {0};
  for (std::size_t i = 0; i < size && starts.size() < kLineOffsetEntries; ++i) {
    if (data[i] == '\n') starts.push_back(i);
  }
  std::vector<Span> spans;
  for (std::size_t line = 0; line < starts.size(); ++line) {
    spans.push_back({starts[line], line + 1 < starts.size() ? starts[line + 1] : size - 1});
  }
  return spans;
}

// The field holds the line's bytes, as many as fit, then zeros up to the
// last byte drawn.
bool HoldsCopy(const UBYTE* field, std::size_t room, const std::uint8_t* data, const Span& span) {
  const std::size_t length = std::min(span.to - span.from + 1, room);
  if (std::memcmp(field, data + span.from, length) != 0) return false;
  return std::all_of(field + std::min(length, std::size_t(kTextFieldShown)), field + kTextFieldShown,
                     [](UBYTE byte) { return byte == 0; });
}

// The answer code as the C library reads a decimal number, held to 31 bits.
LONG LibraryNumber(const UBYTE* text, std::size_t length) {
  const std::string copy(reinterpret_cast<const char*>(text), length);
  const long long value = std::strtoll(copy.c_str(), nullptr, 10);
  return LONG(std::clamp<long long>(value, -0x7FFFFFFF, 0x7FFFFFFF));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto buffer = std::make_unique<UBYTE[]>(size);
  if (size > 0) std::memcpy(buffer.get(), data, size);
  auto bank = std::make_unique<QuestionBankData>();
  bank->TierBuffer = size > 0 ? buffer.get() : nullptr;
  bank->TierBufferSize = LONG(size);
  IndexTierBuffer(*bank);
  const std::vector<Span> lines = LineSpans(data, size);
  Check(bank->IndexedLines == LONG(lines.size()));
  Check(bank->RecordCount == LONG(lines.size() / kRecordLines));

  SeedRandom(size);
  std::vector<LONG> drawn;
  for (int draw = 0; draw < kDrawnSlots; ++draw) {
    DrawRecord(*bank, NextRandom);
    const LONG first = bank->CurrentRecordLine;
    if (first == kNoRecord) continue;
    // A whole record of the file, never one asked before in this game.
    Check(first >= 0 && first % kRecordLines == 0 && std::size_t(first) + kRecordLines <= lines.size());
    Check(std::find(drawn.begin(), drawn.end(), first) == drawn.end());
    drawn.push_back(first);

    auto record = std::make_unique<QuestionRecordData>();
    CopyRecord(*bank, *record);
    const UBYTE* fields[] = {record->QuestionLine1, record->QuestionLine2, record->AnswerA,
                             record->AnswerB,       record->AnswerC,       record->AnswerD};
    for (int k = 0; k < kRecordLines - 1; ++k) Check(HoldsCopy(fields[k], kTextFieldSize, data, lines[first + k]));
    const Span code = lines[first + kRecordLines - 1];
    const std::size_t codeLength = std::min(code.to - code.from + 1, std::size_t(kCodeFieldSize));
    Check(std::memcmp(record->AnswerCodeText, data + code.from, codeLength) == 0);
    Check(record->CorrectAnswerCode == LibraryNumber(data + code.from, codeLength));
  }
  Check(ParseAnswerCode(data, LONG(size)) == LibraryNumber(data, size));
  return 0;
}
