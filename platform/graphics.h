// Graphics: bitmaps, the drawing port, pens, rectangles, copies and text.
#pragma once

#include <vector>

#include "platform/exec.h"
#include "platform/graphics/copy_trace.h"
#include "platform/graphics/damage.h"

// Pixels are 0xAARRGGBB, row after row; once a bitmap has been drawn from
// or into, they change only through the drawing calls, which record each
// change with Drew. `damage` tells a host where the bitmap of the window
// was drawn into since it last presented it; drawing that leaves every
// pixel as it was records nothing.
struct BitMap {
  WORD Width = 0;
  WORD Height = 0;
  std::vector<ULONG> Pixels;
  Damage damage;
  std::uint64_t pixelsName = NewPixelsName();
  CopyTrace lastCopy;

  // The drawing calls changed the pixels in `box`.
  void Drew(DamageRect box) {
    if (box.width <= 0 || box.height <= 0) return;
    damage.Add(box);
    lastCopy.drawnSince.Add(box);
    pixelsName = NewPixelsName();
  }
};

// A rectangle of pixels, both edges included.
struct Rectangle {
  WORD MinX, MinY, MaxX, MaxY;
};

inline constexpr UBYTE FS_NORMAL = 0;
inline constexpr UBYTE FSF_TAGGED = 0x80;

inline constexpr UBYTE FPF_ROMFONT = 0x01;
inline constexpr UBYTE FPF_DISKFONT = 0x02;
inline constexpr UBYTE FPF_PROPORTIONAL = 0x20;
inline constexpr UBYTE FPF_DESIGNED = 0x40;

struct TextAttr {
  CONST_STRPTR ta_Name;
  UWORD ta_YSize;
  UBYTE ta_Style;
  UBYTE ta_Flags;
};

// A bitmap font in memory. The glyph tables are owned here rather than
// pointing into a loaded file; an empty CharSpace or CharKern stands for
// the table being absent. Each table has one entry per code from LoChar to
// HiChar and a last one for the glyph drawn for every other code.
struct TextFont {
  UWORD tf_YSize = 0;
  UBYTE tf_Style = 0;
  UBYTE tf_Flags = 0;
  UWORD tf_XSize = 0;
  UWORD tf_Baseline = 0;
  UWORD tf_BoldSmear = 0;
  UBYTE tf_LoChar = 0;
  UBYTE tf_HiChar = 0;
  UWORD tf_Modulo = 0;
  std::vector<UBYTE> tf_CharData;  // the strike: YSize rows of Modulo bytes
  std::vector<ULONG> tf_CharLoc;   // bit offset << 16 | width in bits
  std::vector<WORD> tf_CharSpace;
  std::vector<WORD> tf_CharKern;
};

inline constexpr UBYTE JAM1 = 0;
inline constexpr UBYTE JAM2 = 1;

struct RastPort {
  ::BitMap* BitMap = nullptr;
  TextFont* Font = nullptr;
  UBYTE FgPen = 1;
  UBYTE BgPen = 0;
  UBYTE DrawMode = JAM2;
  WORD cp_x = 0;
  WORD cp_y = 0;
};

void SetFont(RastPort* rp, TextFont* font);
void SetAPen(RastPort* rp, ULONG pen);
void SetBPen(RastPort* rp, ULONG pen);
void SetDrMd(RastPort* rp, ULONG drawMode);
void Move(RastPort* rp, WORD x, WORD y);
LONG Text(RastPort* rp, CONST_STRPTR string, ULONG count);
WORD TextLength(RastPort* rp, CONST_STRPTR string, ULONG count);
void RectFill(RastPort* rp, LONG xMin, LONG yMin, LONG xMax, LONG yMax);
void BltBitMapRastPort(const BitMap* srcBitMap, LONG xSrc, LONG ySrc, RastPort* destRP, LONG xDest, LONG yDest,
                       LONG xSize, LONG ySize, ULONG minterm);
void CloseFont(TextFont* font);
