// The parts of a bitmap that drawing changed since a host last showed it.
// A host presents only these, so a frame where one button lit up costs
// what the button does, not what the window does.
#pragma once

#include <cstdint>
#include <vector>

struct DamageRect {
  int x = 0, y = 0, width = 0, height = 0;
  std::int64_t Area() const { return std::int64_t(width) * height; }
  bool operator==(const DamageRect&) const = default;
};

// A few rectangles: one that overlaps or nearly touches another is merged
// with it, since presenting a thin gap costs less than a second rectangle.
class Damage {
 public:
  void Add(DamageRect rect);
  bool Empty() const { return rects_.empty(); }
  const std::vector<DamageRect>& Rects() const { return rects_; }
  // Hands the rectangles over and starts afresh.
  std::vector<DamageRect> Take();

 private:
  std::vector<DamageRect> rects_;
};
