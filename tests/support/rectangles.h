// Rectangles in a test's checks: compared whole, and shown by their corners
// when a check fails, whether the program's or the design's (layout::Box).
#pragma once

#include <ostream>

#include "platform/graphics.h"
#include "tests/support/screen_layout.h"

inline bool operator==(const Rectangle& a, const Rectangle& b) {
  return a.MinX == b.MinX && a.MinY == b.MinY && a.MaxX == b.MaxX && a.MaxY == b.MaxY;
}

inline void PrintTo(const Rectangle& r, std::ostream* out) {
  *out << "(" << r.MinX << ", " << r.MinY << ") to (" << r.MaxX << ", " << r.MaxY << ")";
}

inline Rectangle AsRectangle(const layout::Box& box) {
  return {WORD(box.left), WORD(box.top), WORD(box.right), WORD(box.bottom)};
}
