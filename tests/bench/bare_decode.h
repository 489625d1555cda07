// The floor a picture's cost is read against: the image library decoding
// the same file, nothing else.
#pragma once

#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// The program's data in the source tree, its drawer for the benchmarks.
inline const std::filesystem::path kBenchDrawer = std::filesystem::path(DRABINA_SOURCE_DIR) / "data";

inline void DecodeBare(benchmark::State& state, const char* picture) {
  std::ifstream file(kBenchDrawer / "grafika" / picture, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (bytes.empty()) return state.SkipWithError("no such picture in data/grafika");
  std::vector<unsigned char> pixels(640 * 480 * 4);
  tjhandle decoder = tjInitDecompress();
  for (auto _ : state) {
    tjDecompress2(decoder, bytes.data(), bytes.size(), pixels.data(), 640, 640 * 4, 480, TJPF_BGRA, 0);
    benchmark::DoNotOptimize(pixels.data());
  }
  tjDestroy(decoder);
}
