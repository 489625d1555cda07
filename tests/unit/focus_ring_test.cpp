// The focus ring's pixels: three frame pixels inside the control's
// rectangle, scaled and placed as the frame is, clipped to the frame; and
// the frame's rectangles under it, which a present repaints to take it away.
#include "shell/platform/host/sdl/focus_ring.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::uint32_t kClear = 0x12345678;

struct Shown {
  std::vector<std::uint32_t> pixels;
  frame_scaler::Surface surface;
  explicit Shown(int width, int height) : pixels(std::size_t(width) * height, kClear) {
    surface = {pixels.data(), width, width, height};
  }
  std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * surface.pitch + x]; }
};

}  // namespace

TEST(FocusRing, ThreeFramePixelsInsideTheRectangleScaledWithTheFrame) {
  // A 20 × 10 frame at twice its size, 5 pixels in from the surface's corner.
  Shown shown(50, 30);
  const frame_scaler::Placement placement{2, 5, 5};
  const std::vector<DamageRect> drawn = focus_ring::Draw({2, 1, 12, 8}, 20, 10, placement, shown.surface);
  std::int64_t area = 0;
  for (const DamageRect& rect : drawn) area += rect.Area();

  // Along the row through the rectangle's middle (frame y 4, surface y 13).
  const int y = 5 + 2 * 4;
  EXPECT_EQ(shown.At(8, y), kClear);              // frame x 1, outside
  EXPECT_EQ(shown.At(9, y), focus_ring::kOuter);  // frame x 2
  EXPECT_EQ(shown.At(10, y), focus_ring::kOuter);
  EXPECT_EQ(shown.At(11, y), focus_ring::kMiddle);  // frame x 3
  EXPECT_EQ(shown.At(13, y), focus_ring::kInner);   // frame x 4
  EXPECT_EQ(shown.At(15, y), kClear);               // frame x 5, inside
  EXPECT_EQ(shown.At(5 + 2 * 12, y), focus_ring::kOuter);
  EXPECT_EQ(shown.At(5 + 2 * 10, y), focus_ring::kInner);

  // What it drew lies exactly over the frame's rectangles under it.
  std::vector<bool> under(20 * 10);
  for (const DamageRect& rect : focus_ring::Under({2, 1, 12, 8}, 20, 10)) {
    for (int fy = rect.y; fy < rect.y + rect.height; ++fy) {
      for (int fx = rect.x; fx < rect.x + rect.width; ++fx) under[std::size_t(fy) * 20 + fx] = true;
    }
  }
  for (int sy = 0; sy < 30; ++sy) {
    for (int sx = 0; sx < 50; ++sx) {
      const int fx = (sx - 5) / 2, fy = (sy - 5) / 2;
      const bool inFrame = sx >= 5 && sy >= 5 && fx < 20 && fy < 10;
      ASSERT_EQ(shown.At(sx, sy) != kClear, inFrame && under[std::size_t(fy) * 20 + fx]) << sx << ", " << sy;
    }
  }
  EXPECT_GE(area, 78 * 4) << "the rectangles given cover what was drawn";
}

TEST(FocusRing, ARectangleAsLargeAsTheFrameKeepsItsRingInside) {
  Shown shown(20, 10);
  focus_ring::Draw({0, 1, 19, 9}, 20, 10, {1, 0, 0}, shown.surface);
  EXPECT_EQ(shown.At(0, 0), kClear);  // the top row is not the rectangle's
  EXPECT_EQ(shown.At(0, 1), focus_ring::kOuter);
  EXPECT_EQ(shown.At(19, 9), focus_ring::kOuter);
  EXPECT_EQ(shown.At(17, 7), focus_ring::kInner);
  EXPECT_EQ(shown.At(10, 5), kClear);
  const std::vector<DamageRect> under = focus_ring::Under({-5, 1, 30, 9}, 20, 10);
  for (const DamageRect& rect : under) {
    EXPECT_GE(rect.x, 0);
    EXPECT_LE(rect.x + rect.width, 20);
    EXPECT_LE(rect.y + rect.height, 10);
  }
}
