// Places in the window: where a text starts, and the rectangles a click is
// tested against. Both edges of a rectangle belong to it.
#pragma once

#include "platform/graphics.h"

struct Point {
  WORD x, y;
};

constexpr bool Holds(const Rectangle& r, WORD x, WORD y) {
  return x >= r.MinX && x <= r.MaxX && y >= r.MinY && y <= r.MaxY;
}

// The part of a hit rectangle inside the window, where a pointer can be:
// some screens test only one edge of the pointer's position.
Rectangle InsideWindow(const Rectangle& r);
