// RectFill(rp, xMin, yMin, xMax, yMax) — fills the rectangle, both corners
// included, with the A pen; the part outside the bitmap is clipped and an
// inverted rectangle draws nothing.
#include <algorithm>

#include "platform/graphics.h"
#include "platform/graphics/palette.h"

void RectFill(RastPort* rp, LONG xMin, LONG yMin, LONG xMax, LONG yMax) {
  BitMap& bm = *rp->BitMap;
  xMin = std::max<LONG>(xMin, 0);
  yMin = std::max<LONG>(yMin, 0);
  xMax = std::min<LONG>(xMax, bm.Width - 1);
  yMax = std::min<LONG>(yMax, bm.Height - 1);
  if (xMin > xMax || yMin > yMax) return;
  const ULONG colour = palette::Colour(rp->FgPen);
  // Only rows that were not already this colour count as changed.
  LONG firstChanged = yMax + 1, lastChanged = yMin - 1;
  for (LONG y = yMin; y <= yMax; ++y) {
    ULONG* row = bm.Pixels.data() + std::size_t(y) * bm.Width;
    if (std::all_of(row + xMin, row + xMax + 1, [colour](ULONG pixel) { return pixel == colour; })) continue;
    std::fill(row + xMin, row + xMax + 1, colour);
    firstChanged = std::min(firstChanged, y);
    lastChanged = y;
  }
  bm.Drew({int(xMin), int(firstChanged), int(xMax - xMin + 1), int(lastChanged - firstChanged + 1)});
}
