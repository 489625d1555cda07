// Scaling the frame's changed rectangles into a window surface, beside the
// floor: filling the same surface rectangle with one colour, the least any
// present of that rectangle writes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "platform/host/frame_scaler.h"

namespace {

struct Case {
  DamageRect rect;
  int width, height;
};

// The two menu buttons of a hover and a new question's rows, at 640 × 480,
// 1920 × 1440 and 3840 × 2160.
Case CaseOf(const benchmark::State& state) {
  static constexpr DamageRect kRects[] = {{192, 128, 244, 136}, {0, 246, 640, 205}, {0, 0, 640, 480}};
  static constexpr int kSizes[][2] = {{640, 480}, {1920, 1440}, {3840, 2160}};
  return {kRects[state.range(0)], kSizes[state.range(1)][0], kSizes[state.range(1)][1]};
}

void Args(benchmark::internal::Benchmark* b) {
  b->ArgNames({"rect", "size"})->ArgsProduct({{0, 1, 2}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);
}

BitMap Frame() {
  BitMap frame;
  frame.Width = 640;
  frame.Height = 480;
  for (int i = 0; i < 640 * 480; ++i) frame.Pixels.push_back(0xFF000000u | ULONG(i * 2654435761u >> 8));
  return frame;
}

void BM_ScaleRect(benchmark::State& state) {
  const Case c = CaseOf(state);
  const BitMap frame = Frame();
  std::vector<std::uint32_t> pixels(std::size_t(c.width) * c.height);
  const frame_scaler::Surface surface{pixels.data(), c.width, c.width, c.height};
  const auto placement = frame_scaler::Fit(640, 480, c.width, c.height);
  for (auto _ : state) {
    benchmark::DoNotOptimize(frame_scaler::ScaleRect(frame, c.rect, placement, surface));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ScaleRect)->Apply(Args);

void BM_FillScaledRect(benchmark::State& state) {
  const Case c = CaseOf(state);
  std::vector<std::uint32_t> pixels(std::size_t(c.width) * c.height);
  const auto p = frame_scaler::Fit(640, 480, c.width, c.height);
  const int left = p.left + c.rect.x * p.scale, top = p.top + c.rect.y * p.scale;
  std::uint32_t colour = 0;
  for (auto _ : state) {
    ++colour;
    for (int y = top; y < top + c.rect.height * p.scale; ++y) {
      std::uint32_t* row = pixels.data() + std::size_t(y) * c.width + left;
      std::fill(row, row + c.rect.width * p.scale, colour);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillScaledRect)->Apply(Args);

}  // namespace
