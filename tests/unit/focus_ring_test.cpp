// The focus ring's pixels: three frame pixels around the control's
// rectangle, scaled and placed as the frame is, moved inside at the frame's
// edge; and the frame's rectangles under it, which a present repaints to
// take it away.
#include "platform/host/focus_ring.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/colour.h"

namespace {

constexpr Colour kClear{0x12345678};
constexpr Colour kOuter{focus_ring::kOuter}, kMiddle{focus_ring::kMiddle}, kInner{focus_ring::kInner};

struct Shown {
  std::vector<std::uint32_t> pixels;
  frame_scaler::Surface surface;
  explicit Shown(int width, int height) : pixels(std::size_t(width) * height, kClear.argb) {
    surface = {pixels.data(), width, width, height};
  }
  Colour At(int x, int y) const { return {pixels[std::size_t(y) * surface.pitch + x]}; }
};

}  // namespace

TEST(FocusRing, ThreeFramePixelsAroundTheRectangleScaledWithTheFrame) {
  // A 30 × 20 frame at twice its size, 5 pixels in from the surface's corner.
  Shown shown(70, 50);
  const frame_scaler::Placement placement{2, 5, 5};
  const Rectangle control = {5, 5, 14, 12};
  const std::vector<DamageRect> drawn = focus_ring::Draw(control, 30, 20, placement, shown.surface);

  // Along the row through the rectangle's middle (frame y 8): frame x 2 to
  // 4 on the left, 15 to 17 on the right.
  const int y = 5 + 2 * 8;
  const auto at = [&](int frameX) { return shown.At(5 + 2 * frameX + 1, y); };
  EXPECT_EQ(at(1), kClear);
  EXPECT_EQ(at(2), kOuter);
  EXPECT_EQ(at(3), kMiddle);
  EXPECT_EQ(at(4), kInner);
  EXPECT_EQ(at(5), kClear) << "the control's own edge shows";
  EXPECT_EQ(at(14), kClear);
  EXPECT_EQ(at(15), kInner);
  EXPECT_EQ(at(16), kMiddle);
  EXPECT_EQ(at(17), kOuter);
  EXPECT_EQ(at(18), kClear);

  // What it drew lies exactly over the frame's rectangles under it.
  std::vector<bool> under(30 * 20);
  for (const DamageRect& rect : focus_ring::Under(control, 30, 20)) {
    for (int fy = rect.y; fy < rect.y + rect.height; ++fy) {
      for (int fx = rect.x; fx < rect.x + rect.width; ++fx) under[std::size_t(fy) * 30 + fx] = true;
    }
  }
  for (int sy = 0; sy < 50; ++sy) {
    for (int sx = 0; sx < 70; ++sx) {
      const bool inFrame = sx >= 5 && sy >= 5 && sx < 65 && sy < 45;
      const bool ring = inFrame && under[std::size_t((sy - 5) / 2) * 30 + (sx - 5) / 2];
      ASSERT_EQ(shown.At(sx, sy) != kClear, ring) << sx << ", " << sy;
    }
  }
  std::int64_t area = 0;
  for (const DamageRect& rect : drawn) area += rect.Area();
  EXPECT_GE(area, (16 * 14 - 10 * 8) * 4) << "the rectangles given cover what was drawn";
}

TEST(FocusRing, AtTheFramesEdgeTheRingMovesInside) {
  Shown shown(20, 10);
  focus_ring::Draw({0, 1, 19, 9}, 20, 10, {1, 0, 0}, shown.surface);
  EXPECT_EQ(shown.At(0, 0), kOuter);
  EXPECT_EQ(shown.At(10, 1), kMiddle);
  EXPECT_EQ(shown.At(17, 7), kInner);
  EXPECT_EQ(shown.At(19, 9), kOuter);
  EXPECT_EQ(shown.At(10, 5), kClear);
  for (const DamageRect& rect : focus_ring::Under({-5, 1, 30, 9}, 20, 10)) {
    EXPECT_GE(rect.x, 0);
    EXPECT_GE(rect.y, 0);
    EXPECT_LE(rect.x + rect.width, 20);
    EXPECT_LE(rect.y + rect.height, 10);
  }
}
