// DOS: files, pauses, the output stream, the clock and the program's end.
#pragma once

#include "platform/exec.h"

struct FileHandle;  // only the platform sees inside
using BPTR = FileHandle*;

inline constexpr LONG MODE_READWRITE = 1004;
inline constexpr LONG MODE_OLDFILE = 1005;
inline constexpr LONG MODE_NEWFILE = 1006;

inline constexpr LONG OFFSET_BEGINNING = -1;
inline constexpr LONG OFFSET_CURRENT = 0;
inline constexpr LONG OFFSET_END = 1;

inline constexpr LONG TICKS_PER_SECOND = 50;

// LockRecord's mode: a lock no other program holds at the same time.
inline constexpr ULONG REC_EXCLUSIVE = 0;

struct DateStamp {
  LONG ds_Days;    // since 1 January 1978
  LONG ds_Minute;  // since midnight
  LONG ds_Tick;    // fiftieths of a second within the minute
};

BPTR Open(CONST_STRPTR name, LONG accessMode);
BOOL Close(BPTR file);
LONG Read(BPTR file, APTR buffer, LONG length);
LONG Write(BPTR file, const void* buffer, LONG length);
LONG Seek(BPTR file, LONG position, LONG mode);
LONG SetFileSize(BPTR file, LONG position, LONG mode);
BOOL Rename(CONST_STRPTR oldName, CONST_STRPTR newName);
BOOL DeleteFile(CONST_STRPTR name);
BPTR OpenUniqueFile(CONST_STRPTR prefix, STRPTR name, LONG size);
BOOL LockRecord(BPTR file, ULONG offset, ULONG length, ULONG mode, ULONG timeout);
BOOL UnLockRecord(BPTR file, ULONG offset, ULONG length);

void Delay(LONG ticks);
LONG PutStr(CONST_STRPTR text);
struct DateStamp* DateStamp(struct DateStamp* date);

// Exit ends the program by throwing this to the program's entry, which
// returns the code; everything between unwinds on the way (but in the
// browser, whose host ends the program itself).
struct ProgramExit {
  LONG returnCode;
};
[[noreturn]] void Exit(LONG returnCode);
