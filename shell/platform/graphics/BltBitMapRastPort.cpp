// BltBitMapRastPort(src, xSrc, ySrc, rp, xDest, yDest, width, height,
// minterm) — copies a rectangle of src into the port's bitmap. Both ends are
// clipped, so a rectangle partly outside either bitmap copies what lies
// inside both. Differs: every minterm copies as 0xC0 (plain copy), the only
// one this program uses.
#include <algorithm>
#include <cstring>

#include "shell/platform/graphics.h"

void BltBitMapRastPort(const BitMap* src, LONG xSrc, LONG ySrc, RastPort* destRP, LONG xDest, LONG yDest, LONG xSize,
                       LONG ySize, ULONG /*minterm*/) {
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
  // Only the pixels that differ are copied and recorded, a box for each run
  // of changed rows: a screen that redraws the same image on every pass
  // presents nothing, and a new background under new texts presents the
  // texts, not the window.
  DamageRect run{0, 0, 0, 0};
  LONG runRight = 0;
  for (LONG row = 0; row < ySize; ++row) {
    const ULONG* from = src->Pixels.data() + std::size_t(ySrc + row) * src->Width + xSrc;
    ULONG* to = dest.Pixels.data() + std::size_t(yDest + row) * dest.Width + xDest;
    // memcmp first: most rows of a picture drawn again are equal.
    if (std::memcmp(to, from, std::size_t(xSize) * sizeof(ULONG)) == 0) {
      dest.damage.Add(run);
      run = {};
      continue;
    }
    LONG first = 0, last = xSize - 1;
    while (from[first] == to[first]) ++first;
    while (from[last] == to[last]) --last;
    std::memcpy(to + first, from + first, std::size_t(last - first + 1) * sizeof(ULONG));
    if (run.height == 0) {
      run = {int(xDest + first), int(yDest + row), 0, 0};
      runRight = xDest + last;
    }
    run.x = std::min(run.x, int(xDest + first));
    runRight = std::max(runRight, xDest + last);
    run.width = int(runRight) - run.x + 1;
    run.height = int(yDest + row) - run.y + 1;
  }
  dest.damage.Add(run);
}
