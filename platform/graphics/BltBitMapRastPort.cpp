// BltBitMapRastPort(src, xSrc, ySrc, rp, xDest, yDest, width, height,
// minterm) — copies a rectangle of src into the port's bitmap. Both ends are
// clipped, so a rectangle partly outside either bitmap copies what lies
// inside both. Differs: every minterm copies as 0xC0 (plain copy), the only
// one this program uses.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/graphics.h"

namespace {

// Rows are compared a block of pixels at a time, whose differences are
// gathered without a branch: most rows of a picture drawn again are equal,
// and a C library's memcmp may go a byte at a time (WebAssembly's does).
// Two pixels to a 64-bit word: compilers make vector compares of these
// where they would not of the single pixels.
constexpr LONG kBlock = 8;

bool BlockDiffers(const ULONG* a, const ULONG* b) {
  std::uint64_t differ = 0;
  for (LONG i = 0; i < kBlock; i += 2) {
    std::uint64_t from, to;
    std::memcpy(&from, a + i, sizeof from);
    std::memcpy(&to, b + i, sizeof to);
    differ |= from ^ to;
  }
  return differ != 0;
}

// The first pixel of [0, count) that differs, or count when none does.
LONG FirstDifference(const ULONG* from, const ULONG* to, LONG count) {
  LONG at = 0;
  while (at + kBlock <= count && !BlockDiffers(from + at, to + at)) at += kBlock;
  while (at < count && from[at] == to[at]) ++at;
  return at;
}

// The last pixel that differs, knowing `first` does.
LONG LastDifference(const ULONG* from, const ULONG* to, LONG first, LONG count) {
  LONG end = count;
  while (end - kBlock > first && !BlockDiffers(from + end - kBlock, to + end - kBlock)) end -= kBlock;
  while (from[end - 1] == to[end - 1]) --end;
  return end - 1;
}

// Copies the pixels of `area` (in the destination, inside both bitmaps)
// that differ from the source's, and records a box for each run of changed
// rows: a screen that redraws the same image on every pass presents
// nothing, and a new background under new texts presents the texts, not
// the window.
void CopyDiffering(const BitMap& src, LONG xSrc, LONG ySrc, BitMap& dest, const DamageRect& area) {
  DamageRect run{0, 0, 0, 0};
  LONG runRight = 0;
  for (LONG y = area.y; y < area.y + area.height; ++y) {
    const ULONG* from = src.Pixels.data() + std::size_t(ySrc + y - area.y) * src.Width + xSrc;
    ULONG* to = dest.Pixels.data() + std::size_t(y) * dest.Width + area.x;
    const LONG first = FirstDifference(from, to, area.width);
    if (first == area.width) {
      dest.Drew(run);
      run = {};
      continue;
    }
    const LONG last = LastDifference(from, to, first, area.width);
    std::memcpy(to + first, from + first, std::size_t(last - first + 1) * sizeof(ULONG));
    if (run.height == 0) {
      run = {int(area.x + first), int(y), 0, 0};
      runRight = area.x + last;
    }
    run.x = std::min(run.x, int(area.x + first));
    runRight = std::max(runRight, area.x + last);
    run.width = int(runRight) - run.x + 1;
    run.height = int(y) - run.y + 1;
  }
  dest.Drew(run);
}

bool Contains(const DamageRect& outer, const DamageRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

DamageRect Intersection(const DamageRect& a, const DamageRect& b) {
  const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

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

  const DamageRect area{int(xDest), int(yDest), int(xSize), int(ySize)};
  CopyTrace& last = dest.lastCopy;
  // The same pixels as the last copy's, from the same place: they can
  // differ only where the destination was drawn into since.
  const bool again = last.source == src->pixelsName && xSrc - xDest == last.fromX - last.area.x &&
                     ySrc - yDest == last.fromY - last.area.y && Contains(last.area, area);
  if (again) {
    const std::vector<DamageRect> drawn = last.drawnSince.Rects();
    for (const DamageRect& box : drawn) {
      const DamageRect part = Intersection(box, area);
      if (part.width > 0 && part.height > 0)
        CopyDiffering(*src, xSrc + part.x - xDest, ySrc + part.y - yDest, dest, part);
    }
  } else {
    CopyDiffering(*src, xSrc, ySrc, dest, area);
  }
  // A copy over all the last one covered is the one to trace from now on;
  // a smaller one, as a text's box, is drawing over it.
  if (last.source == 0 || Contains(area, last.area)) {
    last = {src->pixelsName, int(xSrc), int(ySrc), area, {}};
  }
}
