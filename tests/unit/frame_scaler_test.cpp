// The window's frame scaled into a surface, held against a plain scaler
// that works pixel by pixel.
#include "platform/host/frame_scaler.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t kBorder = 0xFF000000, kUntouched = 0x12345678;

// A frame whose every pixel tells where it is.
BitMap Numbered(int width, int height) {
  BitMap bm;
  bm.Width = WORD(width);
  bm.Height = WORD(height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bm.Pixels.push_back(0xFF000000u | ULONG(y) << 12 | ULONG(x));
  return bm;
}

// Each surface pixel in turn: which frame pixel lands there, if any.
std::vector<std::uint32_t> Reference(const BitMap& frame, frame_scaler::Placement p, int width, int height,
                                     DamageRect rect, std::uint32_t outside) {
  std::vector<std::uint32_t> surface(std::size_t(width) * height, kUntouched);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int fx = x - p.left < 0 ? -1 : (x - p.left) / p.scale;
      const int fy = y - p.top < 0 ? -1 : (y - p.top) / p.scale;
      const bool inFrame = fx >= 0 && fy >= 0 && fx < frame.Width && fy < frame.Height;
      const bool inRect = fx >= rect.x && fy >= rect.y && fx < rect.x + rect.width && fy < rect.y + rect.height;
      if (!inFrame) {
        surface[std::size_t(y) * width + x] = outside;
      } else if (inRect) {
        surface[std::size_t(y) * width + x] = frame.Pixels[std::size_t(fy) * frame.Width + fx];
      }
    }
  }
  return surface;
}

}  // namespace

TEST(FrameScaler, FitsTheLargestWholeFactorCentred) {
  struct Case {
    int width, height;
    frame_scaler::Placement placement;
  };
  const Case cases[] = {
      {64, 48, {1, 0, 0}},    {65, 49, {1, 0, 0}},        {128, 96, {2, 0, 0}},  {200, 97, {2, 36, 0}},
      {129, 200, {2, 0, 52}}, {3840, 2160, {45, 480, 0}}, {50, 40, {1, -7, -4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    EXPECT_EQ(frame_scaler::Fit(64, 48, c.width, c.height), c.placement);
  }
}

TEST(FrameScaler, ScalesLikeAPlainScalerAtEveryFactor) {
  struct Case {
    const char* what;
    int width, height;  // the surface
    DamageRect rect;    // of the frame
  };
  const Case cases[] = {
      {"scale 1, the whole frame", 23, 17, {0, 0, 23, 17}},
      {"scale 1, letterbox on odd sizes", 30, 20, {0, 0, 23, 17}},
      {"scale 2, a rectangle inside", 51, 35, {3, 4, 7, 5}},
      {"scale 3, odd borders", 75, 60, {0, 0, 23, 17}},
      {"scale 3, a rectangle partly off the frame", 73, 54, {20, 14, 9, 9}},
      {"scale 4, one pixel", 97, 71, {22, 16, 1, 1}},
      {"scale 5, the whole frame", 121, 88, {0, 0, 23, 17}},
      {"scale 5, a rectangle at the left edge", 117, 101, {-4, 6, 8, 3}},
      // From 6 on a factor takes the scaler's general path: a 640 × 480 frame
      // on a 5K screen in full screen is scaled by 6.
      {"scale 6, the whole frame", 140, 105, {0, 0, 23, 17}},
      {"scale 7, a rectangle partly off the frame", 163, 122, {20, 14, 9, 9}},
      {"scale 11, a rectangle at the left edge, clipped at the top", 255, 190, {-4, -2, 8, 5}},
      {"smaller than the frame: clipped on every side", 19, 13, {0, 0, 23, 17}},
      {"smaller than the frame, a rectangle wholly off", 19, 13, {0, 0, 2, 17}},
  };
  const BitMap frame = Numbered(23, 17);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const frame_scaler::Placement placement = frame_scaler::Fit(frame.Width, frame.Height, c.width, c.height);
    // A pitch wider than the surface, so rows that run over show.
    const int pitch = c.width + 3;
    std::vector<std::uint32_t> pixels(std::size_t(pitch) * c.height, kUntouched);
    const frame_scaler::Surface surface{pixels.data(), pitch, c.width, c.height};
    frame_scaler::FillBorders(frame.Width, frame.Height, placement, surface, kBorder);
    const DamageRect shown = frame_scaler::ScaleRect(frame, c.rect, placement, surface);

    const auto want = Reference(frame, placement, c.width, c.height, c.rect, kBorder);
    DamageRect changed{c.width, c.height, 0, 0};
    int right = -1, bottom = -1;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const std::uint32_t got = pixels[std::size_t(y) * pitch + x];
        ASSERT_EQ(got, want[std::size_t(y) * c.width + x]) << "at " << x << "," << y;
        if (got != kUntouched && got != kBorder) {
          changed.x = std::min(changed.x, x), changed.y = std::min(changed.y, y);
          right = std::max(right, x), bottom = std::max(bottom, y);
        }
      }
      for (int x = c.width; x < pitch; ++x) ASSERT_EQ(pixels[std::size_t(y) * pitch + x], kUntouched);
    }
    // What it says it wrote is exactly what changed, for the window's update.
    changed =
        right < 0 ? DamageRect{} : DamageRect{changed.x, changed.y, right - changed.x + 1, bottom - changed.y + 1};
    EXPECT_EQ(shown, changed);
  }
}
