// Text(rp, string, count) — draws count bytes at the pen, whose y is the
// baseline, and moves the pen past them. No byte is a control code: each
// draws its glyph, or the font's last glyph when the font has none for it.
// JAM1 sets glyph pixels in the A pen; JAM2 first fills the box from the
// leftmost to the rightmost column any character reaches, the font's full
// height, with the B pen. Pixels outside the bitmap are clipped.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/graphics.h"
#include "platform/graphics/glyphs.h"
#include "platform/graphics/palette.h"

namespace {

// The pixels a glyph really changed, as a box of window pixels.
struct Inked {
  LONG left = 0x7FFF, top = 0x7FFF, right = -1, bottom = -1;
  void Add(LONG x, LONG y) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
};

// Up to 32 bits of a strike row from bit `first` on, that one the highest.
std::uint32_t StrikeBits(const UBYTE* row, ULONG rowBytes, ULONG first) {
  const ULONG from = first / 8;
  std::uint64_t window = 0;
  if (from + sizeof window <= rowBytes) {
    // Most glyphs lie well inside their row: one load, bytes in reading order.
    std::memcpy(&window, row + from, sizeof window);
    if constexpr (std::endian::native == std::endian::little) window = __builtin_bswap64(window);
    return std::uint32_t(window >> (32 - first % 8));
  }
  for (ULONG at = from; at < from + 5; ++at) window = window << 8 | (at < rowBytes ? row[at] : 0);
  return std::uint32_t(window >> (8 - first % 8));
}

void DrawGlyph(BitMap& bm, const TextFont& font, std::size_t index, LONG left, LONG top, ULONG colour, Inked& inked) {
  if (index >= font.tf_CharLoc.size()) return;
  const ULONG offset = font.tf_CharLoc[index] >> 16;
  // Only the part inside the strike and the bitmap is visited: a damaged
  // font's glyph may be thousands of pixels larger than either.
  const LONG firstRow = std::max<LONG>(0, -top), endRow = std::min<LONG>(font.tf_YSize, bm.Height - top);
  const LONG firstColumn = std::max<LONG>(0, -left);
  const LONG endColumn =
      std::min<LONG>({LONG(font.tf_CharLoc[index] & 0xFFFF), LONG(font.tf_Modulo) * 8 - LONG(offset), bm.Width - left});
  for (LONG row = firstRow; row < endRow; ++row) {
    const LONG y = top + row;
    const UBYTE* strikeRow = font.tf_CharData.data() + std::size_t(row) * font.tf_Modulo;
    ULONG* pixels = bm.Pixels.data() + std::size_t(y) * bm.Width + left;
    // The set bits only, 32 columns at a time: most of a glyph is empty.
    for (LONG column = firstColumn; column < endColumn; column += 32) {
      std::uint32_t bits = StrikeBits(strikeRow, font.tf_Modulo, offset + ULONG(column));
      if (endColumn - column < 32) bits &= ~std::uint32_t(0) << (32 - (endColumn - column));
      for (; bits != 0; bits &= bits - 1) {
        const int fromRight = std::countr_zero(bits);
        ULONG& pixel = pixels[column + 31 - fromRight];
        if (pixel == colour) continue;
        pixel = colour;
        inked.Add(left + column + 31 - fromRight, y);
      }
    }
  }
}

// Draws the glyphs from `pen` on and gives the pen after them.
LONG DrawGlyphs(BitMap& bm, const TextFont& font, CONST_STRPTR string, ULONG count, LONG pen, LONG top, ULONG colour,
                Inked& inked) {
  for (ULONG i = 0; i < count; ++i) {
    const auto place = glyphs::Place(font, static_cast<UBYTE>(string[i]));
    pen += place.kern;
    DrawGlyph(bm, font, place.index, pen, top, colour, inked);
    pen += place.space;
  }
  return pen;
}

}  // namespace

LONG Text(RastPort* rp, CONST_STRPTR string, ULONG count) {
  const TextFont* font = rp->Font;
  if (font == nullptr || count == 0) return 0;
  BitMap& bm = *rp->BitMap;
  const LONG top = rp->cp_y - font->tf_Baseline;
  const ULONG colour = palette::Colour(rp->FgPen);
  Inked inked;

  if (rp->DrawMode == JAM2) {
    LONG pen = rp->cp_x, leftmost = rp->cp_x, rightmost = rp->cp_x - 1;
    for (ULONG i = 0; i < count; ++i) {
      const auto place = glyphs::Place(*font, static_cast<UBYTE>(string[i]));
      const ULONG ink = place.index < font->tf_CharLoc.size() ? font->tf_CharLoc[place.index] & 0xFFFF : 0;
      leftmost = std::min(leftmost, pen + place.kern);
      rightmost = std::max({rightmost, pen + place.kern + LONG(ink) - 1, pen + place.kern + place.space - 1});
      pen += place.kern + place.space;
    }
    // The box is painted aside and copied in, so text drawn again over
    // itself changes no pixel on the way and records nothing. Only its part
    // inside the bitmap is painted: a damaged font's spacing can make it
    // wider than any bitmap.
    const LONG boxLeft = std::max<LONG>(leftmost, 0), boxRight = std::min<LONG>(rightmost, bm.Width - 1);
    const LONG boxTop = std::max<LONG>(top, 0), boxBottom = std::min<LONG>(top + font->tf_YSize - 1, bm.Height - 1);
    if (boxLeft <= boxRight && boxTop <= boxBottom) {
      BitMap box;
      box.Width = WORD(boxRight - boxLeft + 1);
      box.Height = WORD(boxBottom - boxTop + 1);
      box.Pixels.assign(std::size_t(box.Width) * std::size_t(box.Height), palette::Colour(rp->BgPen));
      DrawGlyphs(box, *font, string, count, rp->cp_x - boxLeft, top - boxTop, colour, inked);
      BltBitMapRastPort(&box, 0, 0, rp, boxLeft, boxTop, box.Width, box.Height, 0xC0);
    }
    rp->cp_x = static_cast<WORD>(pen);
    return 0;
  }

  rp->cp_x = static_cast<WORD>(DrawGlyphs(bm, *font, string, count, rp->cp_x, top, colour, inked));
  bm.Drew({int(inked.left), int(inked.top), int(inked.right - inked.left + 1), int(inked.bottom - inked.top + 1)});
  return 0;
}
