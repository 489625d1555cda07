// The question files: one tier's file held in memory, its lines indexed,
// records drawn without repeats and copied into fixed fields.
//
// A file is AmigaPL text, seven LF-ended lines a record: two question
// lines, answers A to D, and the right answer as 1000, 100, 10 or 1.
#pragma once

#include "platform/exec.h"

enum class QuestionTier { Easy, Harder, Hardest };

inline constexpr int kLineOffsetEntries = 1400;
inline constexpr int kDrawnSlots = 5;
inline constexpr int kRecordLines = 7;
inline constexpr int kTextFieldSize = 56;
inline constexpr int kTextFieldShown = 55;  // the last byte is never drawn
inline constexpr int kCodeFieldSize = 8;
inline constexpr LONG kNoRecord = -1;
// Far above the 199 records of seven 54-byte lines that a file can hold: a
// larger file is damaged or hostile and is not given the memory it asks for.
inline constexpr LONG kLargestTierFile = 1 << 20;

struct QuestionBankData {
  UBYTE* TierBuffer = nullptr;  // the whole file, not terminated
  LONG TierBufferSize = 0;
  // Entry 0 is 0, entry k the offset of the k-th LF.
  LONG LineOffsets[kLineOffsetEntries] = {};
  // Shrinks by two at every draw, so the last records of a file are never
  // asked; set afresh only by a load.
  LONG QuestionCount = 0;
  LONG DrawnLines[kDrawnSlots] = {-1, -1, -1, -1, -1};
  // First line of the record drawn last; kNoRecord when the draw found none.
  LONG CurrentRecordLine = 0;
  // Entries of LineOffsets that hold an offset, and the whole records they
  // describe. Nothing past them is read, whatever the file holds.
  LONG IndexedLines = 0;
  LONG RecordCount = 0;
};

struct QuestionRecordData {
  // Each holds its line's copy with the LF bytes around it, then zeros.
  UBYTE QuestionLine1[kTextFieldSize];
  UBYTE QuestionLine2[kTextFieldSize];
  UBYTE AnswerA[kTextFieldSize];
  UBYTE AnswerB[kTextFieldSize];
  UBYTE AnswerC[kTextFieldSize];
  UBYTE AnswerD[kTextFieldSize];
  UBYTE AnswerCodeText[kCodeFieldSize];  // not cleared between questions
  LONG CorrectAnswerCode;
};

extern QuestionBankData QuestionBank;
extern QuestionRecordData QuestionRecord;

// Reads the tier's file whole and indexes it; a failure is written to the
// output and leaves nothing to draw from.
void LoadTierFile(QuestionTier tier);
// Chooses a record not drawn before from this file into CurrentRecordLine.
void PickRecord();
// Fills QuestionRecord from the record at CurrentRecordLine.
void FetchRecord();
void ReleaseTierFile();

// The field of answer 0 to 3, A to D.
const UBYTE (&AnswerLine(const QuestionRecordData& record, int answer))[kTextFieldSize];

// How many bytes of a text field are drawn: up to its first zero, at most 55.
LONG DisplayLength(const UBYTE (&field)[kTextFieldSize]);

// The parts below work on memory alone, so they can be tested and fuzzed
// without a host.

// Indexes bank.TierBuffer: LineOffsets, IndexedLines, QuestionCount,
// RecordCount. Lines past the index's last entry are not counted.
void IndexTierBuffer(QuestionBankData& bank);
// The draw, with the random source given.
void DrawRecord(QuestionBankData& bank, LONG (*nextRandom)());
// The copies and the answer code of the record at bank.CurrentRecordLine.
void CopyRecord(const QuestionBankData& bank, QuestionRecordData& record);
// A decimal number at the start of `text`, after white space and one sign;
// 0 when no digit comes. Never reads past `length` bytes.
LONG ParseAnswerCode(const UBYTE* text, LONG length);
// 0 to 3 for answer A to D, or -1 when the code names none.
int AnswerIndex(LONG correctAnswerCode);
