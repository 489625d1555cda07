#include "platform/host/frame_scaler.h"

#include <algorithm>
#include <cstring>

namespace frame_scaler {
namespace {

// The part of [from, to) inside [low, high).
void Clip(int& from, int& to, int low, int high) {
  from = std::max(from, low);
  to = std::min(to, high);
}

void Fill(const Surface& surface, int left, int top, int right, int bottom, std::uint32_t colour) {
  Clip(left, right, 0, surface.width);
  Clip(top, bottom, 0, surface.height);
  if (left >= right) return;
  for (int y = top; y < bottom; ++y) {
    std::uint32_t* row = surface.pixels + std::size_t(y) * surface.pitch;
    std::fill(row + left, row + right, colour);
  }
}

// Each of `count` frame pixels as `scale` surface pixels; a constant
// factor lets the compiler unroll and vectorise the copies.
template <int kScale>
std::uint32_t* Widen(std::uint32_t* to, const ULONG* from, int count) {
  for (int i = 0; i < count; ++i, to += kScale) {
    for (int k = 0; k < kScale; ++k) to[k] = from[i];
  }
  return to;
}

std::uint32_t* Widen(std::uint32_t* to, const ULONG* from, int count, int scale) {
  switch (scale) {
    case 1: return std::copy_n(from, count, to);
    case 2: return Widen<2>(to, from, count);
    case 3: return Widen<3>(to, from, count);
    case 4: return Widen<4>(to, from, count);
    case 5: return Widen<5>(to, from, count);
    default:
      for (int i = 0; i < count; ++i) to = std::fill_n(to, scale, from[i]);
      return to;
  }
}

}  // namespace

Placement Fit(int frameWidth, int frameHeight, int surfaceWidth, int surfaceHeight) {
  const int scale = std::max(1, std::min(surfaceWidth / frameWidth, surfaceHeight / frameHeight));
  return {scale, (surfaceWidth - frameWidth * scale) / 2, (surfaceHeight - frameHeight * scale) / 2};
}

DamageRect ScaleRect(const BitMap& frame, DamageRect rect, Placement placement, const Surface& surface) {
  const int scale = placement.scale;
  // Clip once, here, in surface pixels; the loops below need no checks.
  int x0 = rect.x, x1 = rect.x + rect.width, y0 = rect.y, y1 = rect.y + rect.height;
  Clip(x0, x1, 0, frame.Width);
  Clip(y0, y1, 0, frame.Height);
  int left = placement.left + x0 * scale, right = placement.left + x1 * scale;
  int top = placement.top + y0 * scale, bottom = placement.top + y1 * scale;
  Clip(left, right, 0, surface.width);
  Clip(top, bottom, 0, surface.height);
  if (left >= right || top >= bottom) return {};

  const std::size_t rowBytes = std::size_t(right - left) * sizeof(std::uint32_t);
  // The first frame column that shows, and how many of its copies do.
  const int firstColumn = (left - placement.left) / scale;
  const int firstCopies = scale - (left - placement.left) % scale;
  for (int y = top; y < bottom;) {
    const int frameRow = (y - placement.top) / scale;
    const int copies = std::min(scale - (y - placement.top) % scale, bottom - y);
    // Widen the frame row once into the first surface row…
    const ULONG* from = frame.Pixels.data() + std::size_t(frameRow) * frame.Width + firstColumn;
    std::uint32_t* widened = surface.pixels + std::size_t(y) * surface.pitch + left;
    std::uint32_t* to = widened;
    std::uint32_t* const end = widened + (right - left);
    to = std::fill_n(to, std::min<std::ptrdiff_t>(firstCopies, end - to), *from++);
    const int whole = int(end - to) / scale;
    to = Widen(to, from, whole, scale);
    if (to < end) std::fill(to, end, from[whole]);
    // …then copy it to the rows below that show the same frame row.
    for (int copy = 1; copy < copies; ++copy) {
      std::memcpy(surface.pixels + std::size_t(y + copy) * surface.pitch + left, widened, rowBytes);
    }
    y += copies;
  }
  return {left, top, right - left, bottom - top};
}

void FillBorders(int frameWidth, int frameHeight, Placement placement, const Surface& surface, std::uint32_t colour) {
  const int left = placement.left, top = placement.top;
  const int right = left + frameWidth * placement.scale, bottom = top + frameHeight * placement.scale;
  Fill(surface, 0, 0, surface.width, top, colour);
  Fill(surface, 0, bottom, surface.width, surface.height, colour);
  Fill(surface, 0, top, left, bottom, colour);
  Fill(surface, right, top, surface.width, bottom, colour);
}

}  // namespace frame_scaler
