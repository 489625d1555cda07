// ShowPicture of a full-window JPEG beside the image library's bare decode
// of the same bytes, and a full-window copy beside a plain memcpy: the
// floors the program's own costs are read against.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/host/headless/headless_host.h"
#include "platform/intuition.h"
#include "platform/progdir.h"
#include "shell/pictures.h"
#include "shell/program_resources.h"
#include "tests/bench/bare_decode.h"

namespace {

constexpr const char* kPicture = "PROGDIR:grafika/glowny.jpg";

// A headless window for the whole benchmark run.
struct Window640 {
  host::HeadlessHost headless{{}};
  Window640() {
    host::Use(&headless);
    progdir::Use({kBenchDrawer});
    const TagItem tags[] = {{TAG_DONE, 0}};
    MainWindow = OpenWindowTagList(nullptr, tags);
  }
  ~Window640() {
    CloseWindow(MainWindow);
    host::Use(nullptr);
  }
};

Window640& Window() {
  static Window640 window;
  return window;
}

void BM_BareJpegDecode(benchmark::State& state) { DecodeBare(state, "glowny.jpg"); }
BENCHMARK(BM_BareJpegDecode)->Unit(benchmark::kMicrosecond);

void BM_ShowPicture(benchmark::State& state) {
  Window();
  for (auto _ : state) ShowPicture(kPicture, 0, 0);
}
BENCHMARK(BM_ShowPicture)->Unit(benchmark::kMicrosecond);

void BM_FrameMemcpy(benchmark::State& state) {
  std::vector<ULONG> from(640 * 480, 0xFF102030), to(640 * 480);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(ULONG));
    benchmark::DoNotOptimize(to.data());
  }
}
BENCHMARK(BM_FrameMemcpy)->Unit(benchmark::kMicrosecond);

// Two pictures in turn, so that each copy changes every pixel: the same
// picture again over an untouched window compares nothing.
void BM_FullWindowBlt(benchmark::State& state) {
  Window();
  BitMap pictures[2];
  for (BitMap& picture : pictures) picture.Width = 640, picture.Height = 480;
  pictures[0].Pixels.assign(640 * 480, 0xFF102030);
  pictures[1].Pixels.assign(640 * 480, 0xFF302010);
  int next = 0;
  for (auto _ : state) {
    BltBitMapRastPort(&pictures[next], 0, 0, MainWindow->RPort, 0, 0, 640, 480, 0xC0);
    next = 1 - next;
    benchmark::DoNotOptimize(MainWindow->RPort->BitMap->Pixels.data());
  }
}
BENCHMARK(BM_FullWindowBlt)->Unit(benchmark::kMicrosecond);

}  // namespace
