// Text of one question line, 55 bytes with its closing line feed, in the
// game's 15-pixel font.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "shell/platform/amigapl.h"
#include "shell/platform/diskfont/disk_font_file.h"
#include "shell/platform/graphics.h"

static void BM_TextQuestionLine(benchmark::State& state) {
  std::ifstream file(std::filesystem::path(DRABINA_SOURCE_DIR) / "data/fonts/xhelveticapl/15", std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto font = diskfont::ParseSizeFile(bytes);
  if (!font) {
    state.SkipWithError("no font");
    return;
  }
  BitMap bm;
  bm.Width = 640;
  bm.Height = 480;
  bm.Pixels.assign(640 * 480, 0xFFAAAAAA);
  RastPort rp;
  rp.BitMap = &bm;
  rp.Font = &*font;
  rp.FgPen = 1;
  rp.DrawMode = JAM1;
  constexpr std::string_view line = "Które z tych miast leży nad Wisłą, a które nad Narwią?\n"_apl;
  static_assert(line.size() == 55);
  for (auto _ : state) {
    Move(&rp, 20, 200);
    Text(&rp, line.data(), ULONG(line.size()));
    benchmark::DoNotOptimize(bm.Pixels.data());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * 55);
}
BENCHMARK(BM_TextQuestionLine);
