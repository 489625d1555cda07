#include "platform/graphics/damage.h"

#include <algorithm>
#include <utility>

namespace {

// Rectangles closer than this are presented as one.
constexpr int kNearPixels = 8;
// More than this and a new rectangle joins the one it enlarges least.
constexpr std::size_t kMostRects = 8;

DamageRect Union(const DamageRect& a, const DamageRect& b) {
  const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

bool Near(const DamageRect& a, const DamageRect& b) {
  return a.x - kNearPixels < b.x + b.width && b.x - kNearPixels < a.x + a.width && a.y - kNearPixels < b.y + b.height &&
         b.y - kNearPixels < a.y + a.height;
}

}  // namespace

void Damage::Add(DamageRect rect) {
  if (rect.width <= 0 || rect.height <= 0) return;
  // A merge grows the rectangle, which may bring it near another: look again.
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = rects_.begin(); it != rects_.end(); ++it) {
      if (!Near(*it, rect)) continue;
      rect = Union(*it, rect);
      rects_.erase(it);
      merged = true;
      break;
    }
  }
  if (rects_.size() < kMostRects) {
    rects_.push_back(rect);
    return;
  }
  auto growth = [&](const DamageRect& r) { return Union(r, rect).Area() - r.Area(); };
  auto least = std::min_element(rects_.begin(), rects_.end(),
                                [&](const DamageRect& a, const DamageRect& b) { return growth(a) < growth(b); });
  const DamageRect joined = Union(*least, rect);
  rects_.erase(least);
  Add(joined);
}

std::vector<DamageRect> Damage::Take() { return std::exchange(rects_, {}); }
