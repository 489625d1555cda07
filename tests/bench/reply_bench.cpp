// Replying to a message with many more waiting behind it: a reply costs the
// same however many there are (a phone's keyboard once queued a key a
// character of a long text).
//   build-measure/tests/drabina_bench --benchmark_filter=BM_ReplyWithMessagesWaiting
#include <benchmark/benchmark.h>

#include "platform/exec.h"
#include "platform/host/headless/headless_host.h"
#include "platform/host_window.h"
#include "platform/intuition.h"

namespace {

void BM_ReplyWithMessagesWaiting(benchmark::State& state) {
  host::HeadlessHost headless{{}};
  host::Use(&headless);
  const TagItem tags[] = {{WA_IDCMP, IDCMP_VANILLAKEY}, {TAG_DONE, 0}};
  Window* window = OpenWindowTagList(nullptr, tags);
  for (int64_t i = 0; i < state.range(0); ++i) host_window::Post(IDCMP_VANILLAKEY, 'a');
  for (auto _ : state) {
    // The oldest taken and replied to, and one more sent: as many wait as before.
    ReplyMsg(GetMsg(window->UserPort));
    host_window::Post(IDCMP_VANILLAKEY, 'a');
  }
  CloseWindow(window);
  host::Use(nullptr);
}
BENCHMARK(BM_ReplyWithMessagesWaiting)->Arg(1)->Arg(1000)->Arg(100000);

}  // namespace
