// The window's frame scaled by a whole factor into a larger surface of
// 32-bit pixels, centred with letterbox borders. Pure functions, so that a
// test can hold them against a plain pixel-by-pixel scaler.
#pragma once

#include <cstdint>

#include "platform/graphics.h"

namespace frame_scaler {

// Where the frame lands in a surface: each frame pixel becomes scale × scale
// surface pixels, the frame's top left corner at (left, top).
struct Placement {
  int scale = 1, left = 0, top = 0;
  bool operator==(const Placement&) const = default;
};

// The largest whole factor that fits (at least 1), centred.
Placement Fit(int frameWidth, int frameHeight, int surfaceWidth, int surfaceHeight);

struct Surface {
  std::uint32_t* pixels;
  int pitch;  // pixels from one row to the next
  int width, height;
};

// Scales the frame's rectangle into the surface, clipped to both, and gives
// the surface rectangle it wrote (empty when nothing of it shows).
DamageRect ScaleRect(const BitMap& frame, DamageRect rect, Placement placement, const Surface& surface);

// Fills the surface around the scaled frame with `colour`.
void FillBorders(int frameWidth, int frameHeight, Placement placement, const Surface& surface, std::uint32_t colour);

}  // namespace frame_scaler
