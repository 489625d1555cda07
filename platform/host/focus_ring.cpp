#include "platform/host/focus_ring.h"

#include <algorithm>

namespace focus_ring {
namespace {

DamageRect Clipped(int left, int top, int right, int bottom, int width, int height) {
  left = std::max(left, 0), top = std::max(top, 0);
  right = std::min(right, width - 1), bottom = std::min(bottom, height - 1);
  if (right < left || bottom < top) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

// The four sides of the band `inset` frame pixels inside the ring's outer
// edge, `thickness` wide.
std::vector<DamageRect> Band(const Rectangle& r, int inset, int thickness, int width, int height) {
  const int left = std::max(r.MinX - kWidth, 0) + inset, top = std::max(r.MinY - kWidth, 0) + inset;
  const int right = std::min(r.MaxX + kWidth, width - 1) - inset,
            bottom = std::min(r.MaxY + kWidth, height - 1) - inset;
  const int last = thickness - 1;
  std::vector<DamageRect> sides;
  for (const DamageRect side : {Clipped(left, top, right, top + last, width, height),
                                Clipped(left, bottom - last, right, bottom, width, height),
                                Clipped(left, top, left + last, bottom, width, height),
                                Clipped(right - last, top, right, bottom, width, height)}) {
    if (side.width > 0) sides.push_back(side);
  }
  return sides;
}

}  // namespace

std::vector<DamageRect> Under(const Rectangle& around, int frameWidth, int frameHeight) {
  return Band(around, 0, kWidth, frameWidth, frameHeight);
}

std::vector<DamageRect> Draw(const Rectangle& around, int frameWidth, int frameHeight,
                             frame_scaler::Placement placement, const frame_scaler::Surface& surface) {
  const std::uint32_t colours[kWidth] = {kOuter, kMiddle, kInner};
  std::vector<DamageRect> drawn;
  for (int line = 0; line < kWidth; ++line) {
    for (const DamageRect& side : Band(around, line, 1, frameWidth, frameHeight)) {
      const int x0 = std::max(placement.left + side.x * placement.scale, 0);
      const int y0 = std::max(placement.top + side.y * placement.scale, 0);
      const int x1 = std::min(placement.left + (side.x + side.width) * placement.scale, surface.width);
      const int y1 = std::min(placement.top + (side.y + side.height) * placement.scale, surface.height);
      if (x1 <= x0 || y1 <= y0) continue;
      for (int y = y0; y < y1; ++y)
        std::fill(surface.pixels + y * surface.pitch + x0, surface.pixels + y * surface.pitch + x1, colours[line]);
      drawn.push_back({x0, y0, x1 - x0, y1 - y0});
    }
  }
  return drawn;
}

}  // namespace focus_ring
