// A question file from any bytes: indexed, five records drawn with the
// game's random source from a fixed seed, each copied and its answer code
// parsed. The buffer is exactly the file's size, as the game allocates it,
// so a read past its end is caught.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "quiz/question_bank.h"
#include "shell/random_source.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

bool Drawn(const QuestionBankData& bank, LONG line, int before) {
  for (int slot = 0; slot < before; ++slot) {
    if (bank.DrawnLines[slot] == line) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto buffer = std::make_unique<UBYTE[]>(size);
  if (size > 0) std::memcpy(buffer.get(), data, size);
  auto bank = std::make_unique<QuestionBankData>();
  bank->TierBuffer = size > 0 ? buffer.get() : nullptr;
  bank->TierBufferSize = LONG(size);
  IndexTierBuffer(*bank);
  Check(bank->IndexedLines >= 1 && bank->IndexedLines <= kLineOffsetEntries);
  Check(bank->RecordCount == bank->IndexedLines / kRecordLines);

  SeedRandom(size);
  auto record = std::make_unique<QuestionRecordData>();
  for (int draw = 0; draw < kDrawnSlots; ++draw) {
    DrawRecord(*bank, NextRandom);
    const LONG line = bank->CurrentRecordLine;
    if (line != kNoRecord) {
      Check(line >= 0 && line % kRecordLines == 0 && line / kRecordLines < bank->RecordCount);
      Check(!Drawn(*bank, line, draw));
    }
    CopyRecord(*bank, *record);
    for (const auto* field : {&record->QuestionLine1, &record->QuestionLine2, &record->AnswerA, &record->AnswerB,
                              &record->AnswerC, &record->AnswerD}) {
      Check(DisplayLength(*field) <= kTextFieldShown);
    }
    AnswerIndex(record->CorrectAnswerCode);
  }
  ParseAnswerCode(data, LONG(size));
  return 0;
}
