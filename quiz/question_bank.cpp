#include "quiz/question_bank.h"

#include <algorithm>
#include <cstring>

#include "platform/amigapl.h"
#include "platform/dos.h"
#include "quiz/answer_fields.h"
#include "shell/random_source.h"

QuestionBankData QuestionBank;
QuestionRecordData QuestionRecord = {};

namespace {

constexpr CONST_STRPTR kTierFiles[] = {
    "PROGDIR:pytania/latwe.apl",
    "PROGDIR:pytania/trudniejsze.apl",
    "PROGDIR:pytania/najtrudniejsze.apl",
};

bool AlreadyDrawn(const QuestionBankData& bank, LONG line) {
  return std::find(std::begin(bank.DrawnLines), std::end(bank.DrawnLines), line) != std::end(bank.DrawnLines);
}

void NoteDrawn(QuestionBankData& bank, LONG line) {
  const auto free = std::find(std::begin(bank.DrawnLines), std::end(bank.DrawnLines), -1);
  if (free != std::end(bank.DrawnLines)) *free = line;
}

// Forgets the file's index, so a failed load leaves nothing to draw.
void ForgetIndex(QuestionBankData& bank) {
  bank.IndexedLines = 0;
  bank.QuestionCount = 0;
  bank.RecordCount = 0;
}

bool IsSpace(UBYTE byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

}  // namespace

void IndexTierBuffer(QuestionBankData& bank) {
  bank.LineOffsets[0] = 0;
  LONG n = 1;
  for (LONG i = 0; i < bank.TierBufferSize && n < kLineOffsetEntries; ++i) {
    if (bank.TierBuffer[i] == '\n') bank.LineOffsets[n++] = i;
  }
  bank.IndexedLines = n;
  bank.QuestionCount = n / kRecordLines;
  bank.RecordCount = bank.QuestionCount;
}

void DrawRecord(QuestionBankData& bank, LONG (*nextRandom)()) {
  bank.QuestionCount = std::max<LONG>(bank.QuestionCount - 2, 0);
  const LONG range = std::min(bank.QuestionCount, bank.RecordCount);
  LONG left = 0;
  for (LONG q = 0; q < range; ++q) left += AlreadyDrawn(bank, q * kRecordLines) ? 0 : 1;

  LONG candidate = kNoRecord;
  if (left > 0) {
    do {
      candidate = nextRandom() % bank.QuestionCount * kRecordLines;
    } while (AlreadyDrawn(bank, candidate));
  } else {
    // A short or unreadable file: any record of it not asked yet, else none.
    LONG unasked = 0;
    for (LONG q = 0; q < bank.RecordCount; ++q) unasked += AlreadyDrawn(bank, q * kRecordLines) ? 0 : 1;
    if (unasked > 0) {
      LONG skip = nextRandom() % unasked;
      for (LONG q = 0; q < bank.RecordCount; ++q) {
        if (AlreadyDrawn(bank, q * kRecordLines)) continue;
        if (skip-- == 0) {
          candidate = q * kRecordLines;
          break;
        }
      }
    }
  }
  bank.CurrentRecordLine = candidate;
  if (candidate != kNoRecord) NoteDrawn(bank, candidate);
}

void CopyRecord(const QuestionBankData& bank, QuestionRecordData& record) {
  UBYTE* const fields[kRecordLines] = {record.QuestionLine1, record.QuestionLine2, record.AnswerA,       record.AnswerB,
                                       record.AnswerC,       record.AnswerD,       record.AnswerCodeText};
  for (int k = 0; k < kRecordLines - 1; ++k) std::memset(fields[k], 0, kTextFieldShown);

  const LONG first = bank.CurrentRecordLine;
  const bool whole = bank.TierBuffer != nullptr && first >= 0 && first % kRecordLines == 0 &&
                     first + kRecordLines <= bank.IndexedLines;
  if (!whole) {
    std::memset(record.AnswerCodeText, 0, kCodeFieldSize);
    record.CorrectAnswerCode = 0;
    return;
  }
  LONG codeLength = 0;
  for (int k = 0; k < kRecordLines; ++k) {
    const LONG line = first + k;
    const LONG from = bank.LineOffsets[line];
    // The file's last line may lack its LF, and the index may be full: such
    // a line runs to the end of the file.
    const LONG to = line + 1 < bank.IndexedLines ? bank.LineOffsets[line + 1] : bank.TierBufferSize - 1;
    const LONG room = k == kRecordLines - 1 ? kCodeFieldSize : kTextFieldSize;
    const LONG length = std::clamp<LONG>(to - from + 1, 0, room);
    if (from >= 0 && from + length <= bank.TierBufferSize) std::memcpy(fields[k], bank.TierBuffer + from, length);
    if (k == kRecordLines - 1) codeLength = length;
  }
  // Only this copy is read: bytes left behind it by an earlier, longer code
  // line never count.
  record.CorrectAnswerCode = ParseAnswerCode(record.AnswerCodeText, codeLength);
}

LONG ParseAnswerCode(const UBYTE* text, LONG length) {
  LONG at = 0;
  while (at < length && IsSpace(text[at])) ++at;
  bool negative = false;
  if (at < length && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  long long value = 0;
  for (; at < length && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = std::min<long long>(value * 10 + (text[at] - '0'), 0x7FFFFFFF);
  }
  return LONG(negative ? -value : value);
}

int AnswerIndex(LONG correctAnswerCode) {
  for (int answer = 0; answer < int(std::size(kAnswerFields)); ++answer) {
    if (kAnswerFields[answer].code == correctAnswerCode) return answer;
  }
  return -1;
}

const UBYTE (&AnswerLine(const QuestionRecordData& record, int answer))[kTextFieldSize] {
  const UBYTE(*const lines[4])[kTextFieldSize] = {&record.AnswerA, &record.AnswerB, &record.AnswerC, &record.AnswerD};
  return *lines[answer];
}

LONG DisplayLength(const UBYTE (&field)[kTextFieldSize]) {
  const UBYTE* end = std::find(field, field + kTextFieldShown, 0);
  return LONG(end - field);
}

void LoadTierFile(QuestionTier tier) {
  std::fill(std::begin(QuestionBank.DrawnLines), std::end(QuestionBank.DrawnLines), -1);
  ReleaseTierFile();  // the game releases first; this only keeps a stray block from leaking
  ForgetIndex(QuestionBank);

  BPTR file = Open(kTierFiles[int(tier)], MODE_OLDFILE);
  if (file == nullptr) {
    PutStr("Nie mogę otworzyć pliku!\n"_apl.data());
    return;
  }
  Seek(file, 0, OFFSET_END);
  const LONG size = Seek(file, 0, OFFSET_BEGINNING);
  if (size < 0) {  // the size can't be known, so nothing can be read
    PutStr("Błąd odczytu pliku!\n"_apl.data());
    Close(file);
    return;
  }
  auto* buffer = size <= kLargestTierFile ? static_cast<UBYTE*>(AllocMem(ULONG(size), MEMF_CLEAR)) : nullptr;
  if (buffer == nullptr) {
    PutStr("Nie mogę zaalokować bufora!\n"_apl.data());
    Close(file);
    return;
  }
  QuestionBank.TierBuffer = buffer;
  QuestionBank.TierBufferSize = size;
  if (Read(file, buffer, size) != size) {
    PutStr("Błąd odczytu pliku!\n"_apl.data());
    Close(file);
    return;
  }
  IndexTierBuffer(QuestionBank);
  Close(file);
}

void PickRecord() { DrawRecord(QuestionBank, NextRandom); }

void FetchRecord() { CopyRecord(QuestionBank, QuestionRecord); }

void ReleaseTierFile() {
  if (QuestionBank.TierBuffer == nullptr) return;
  FreeMem(QuestionBank.TierBuffer, ULONG(QuestionBank.TierBufferSize));
  QuestionBank.TierBuffer = nullptr;
  QuestionBank.TierBufferSize = 0;
  ForgetIndex(QuestionBank);
}
