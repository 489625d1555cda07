// Datatypes: pictures decoded from files into bitmaps.
#pragma once

#include "platform/exec.h"
#include "platform/graphics.h"

struct Object;  // a picture object; only the platform sees inside
struct Window;
struct Requester;

constexpr ULONG MAKE_ID(char a, char b, char c, char d) {
  return ULONG(UBYTE(a)) << 24 | ULONG(UBYTE(b)) << 16 | ULONG(UBYTE(c)) << 8 | ULONG(UBYTE(d));
}

inline constexpr ULONG GID_PICTURE = MAKE_ID('p', 'i', 'c', 't');

// Attribute tags: our own numbering.
inline constexpr ULONG DTA_Dummy = TAG_USER + 0x1000;
inline constexpr ULONG DTA_GroupID = DTA_Dummy + 1;
inline constexpr ULONG DTA_NominalHoriz = DTA_Dummy + 2;
inline constexpr ULONG DTA_NominalVert = DTA_Dummy + 3;
inline constexpr ULONG PDTA_Remap = DTA_Dummy + 0x100;
inline constexpr ULONG PDTA_Screen = DTA_Dummy + 0x101;
inline constexpr ULONG PDTA_DestBitMap = DTA_Dummy + 0x102;
inline constexpr ULONG PDTA_DestMode = DTA_Dummy + 0x103;

inline constexpr ULONG PMODE_V42 = 0;
inline constexpr ULONG PMODE_V43 = 1;

Object* NewDTObjectA(APTR name, const TagItem* attrs);
ULONG GetDTAttrsA(Object* object, const TagItem* attrs);
ULONG SetDTAttrsA(Object* object, Window* window, Requester* requester, const TagItem* attrs);
void DisposeDTObject(Object* object);
