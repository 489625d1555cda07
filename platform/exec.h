// Exec: the basic types, tag lists, libraries, message ports and memory.
// Declared by us from what the program calls. Where the program's design
// fixes a value (SELECTDOWN is 0x68, a tick a fiftieth of a second) it is
// that value; the others are our own.
#pragma once

#include <cstddef>
#include <cstdint>

using BYTE = std::int8_t;
using UBYTE = std::uint8_t;
using WORD = std::int16_t;
using UWORD = std::uint16_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using BOOL = std::int16_t;
using APTR = void*;
using STRPTR = char*;
using CONST_STRPTR = const char*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// Tag data is wide enough for a pointer on this machine.
struct TagItem {
  ULONG ti_Tag;
  std::uintptr_t ti_Data;
};
inline constexpr ULONG TAG_DONE = 0;
inline constexpr ULONG TAG_USER = 0x80000000u;

struct Message {};
struct MsgPort;  // a window's input queue; only the platform sees inside

struct Library {
  CONST_STRPTR lib_Name;
  UWORD lib_Version;
};

Library* OpenLibrary(CONST_STRPTR name, ULONG version);
void CloseLibrary(Library* library);

Message* GetMsg(MsgPort* port);
void ReplyMsg(Message* message);
Message* WaitPort(MsgPort* port);

inline constexpr ULONG MEMF_ANY = 0;
inline constexpr ULONG MEMF_CLEAR = 0x10000;

APTR AllocMem(ULONG byteSize, ULONG attributes);
void FreeMem(APTR memoryBlock, ULONG byteSize);
void CopyMem(const void* source, void* dest, ULONG size);
