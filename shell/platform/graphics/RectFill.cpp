// RectFill(rp, xMin, yMin, xMax, yMax) — fills the rectangle, both corners
// included, with the A pen; the part outside the bitmap is clipped and an
// inverted rectangle draws nothing.
#include <algorithm>

#include "shell/platform/graphics.h"
#include "shell/platform/graphics/palette.h"

void RectFill(RastPort* rp, LONG xMin, LONG yMin, LONG xMax, LONG yMax) {
  BitMap& bm = *rp->BitMap;
  xMin = std::max<LONG>(xMin, 0);
  yMin = std::max<LONG>(yMin, 0);
  xMax = std::min<LONG>(xMax, bm.Width - 1);
  yMax = std::min<LONG>(yMax, bm.Height - 1);
  if (xMin > xMax || yMin > yMax) return;
  const ULONG colour = palette::Colour(rp->FgPen);
  for (LONG y = yMin; y <= yMax; ++y) {
    ULONG* row = bm.Pixels.data() + std::size_t(y) * bm.Width;
    std::fill(row + xMin, row + xMax + 1, colour);
  }
  bm.changed = true;
}
