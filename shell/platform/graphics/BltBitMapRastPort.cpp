// BltBitMapRastPort(src, xSrc, ySrc, rp, xDest, yDest, width, height,
// minterm) — copies a rectangle of src into the port's bitmap. Both ends are
// clipped, so a rectangle partly outside either bitmap copies what lies
// inside both. Differs: every minterm copies as 0xC0 (plain copy), the only
// one this program uses.
#include <algorithm>
#include <cstring>

#include "shell/platform/graphics.h"

void BltBitMapRastPort(const BitMap* src, LONG xSrc, LONG ySrc, RastPort* destRP, LONG xDest, LONG yDest,
                       LONG xSize, LONG ySize, ULONG /*minterm*/) {
  if (src == nullptr) return;
  BitMap& dest = *destRP->BitMap;
  // Trim the left and top edges where either side starts outside its bitmap.
  const LONG skipX = std::max({0, -xSrc, -xDest});
  const LONG skipY = std::max({0, -ySrc, -yDest});
  xSrc += skipX, xDest += skipX, xSize -= skipX;
  ySrc += skipY, yDest += skipY, ySize -= skipY;
  xSize = std::min({xSize, LONG(src->Width) - xSrc, LONG(dest.Width) - xDest});
  ySize = std::min({ySize, LONG(src->Height) - ySrc, LONG(dest.Height) - yDest});
  if (xSize <= 0 || ySize <= 0) return;
  // Rows that already hold what is copied are left alone and not recorded:
  // a screen that redraws the same image on every pass presents nothing.
  const std::size_t rowBytes = std::size_t(xSize) * sizeof(ULONG);
  LONG firstChanged = ySize, lastChanged = -1;
  for (LONG row = 0; row < ySize; ++row) {
    const ULONG* from = src->Pixels.data() + std::size_t(ySrc + row) * src->Width + xSrc;
    ULONG* to = dest.Pixels.data() + std::size_t(yDest + row) * dest.Width + xDest;
    if (std::memcmp(to, from, rowBytes) == 0) continue;
    std::memcpy(to, from, rowBytes);
    firstChanged = std::min(firstChanged, row);
    lastChanged = row;
  }
  dest.damage.Add({int(xDest), int(yDest + firstChanged), int(xSize), int(lastChanged - firstChanged + 1)});
}
