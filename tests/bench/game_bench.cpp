// The program's own costs, timed inside its own loop on the headless host:
// from a click on the right answer to the next question drawn (the program
// waiting again), and from the menu's "Nowa gra" click to the name entry's
// picture drawn. A host under the program plays whole games (right answers
// only), timing from the moment it hands over the input to the program's
// next wait, in CPU time; the benchmark reports those times. Floors beside them: one
// full-frame memcpy (picture_bench.cpp) and the bare decode of imie.jpg.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <vector>

#include "platform/handed_out.h"
#include "platform/host/headless/headless_host.h"
#include "platform/progdir.h"
#include "quiz/game_screen.h"
#include "quiz/question_bank.h"
#include "shell/screen_flow.h"
#include "shell/startup.h"
#include "tests/bench/bare_decode.h"

namespace {

// The thread's CPU time: on a shared machine wall time mostly measures the
// neighbours. ./bench sets these beside the floors' CPU times.
struct Clock {
  using time_point = std::chrono::nanoseconds;
  static time_point now() {
    timespec at{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &at);
    return std::chrono::seconds(at.tv_sec) + std::chrono::nanoseconds(at.tv_nsec);
  }
};

struct Enough {};

class TimingHost final : public host::HeadlessHost {
 public:
  // The source tree's data/ is read, never written: the results the games
  // save at each end screen would land there, and in every drawer built.
  explicit TimingHost(std::size_t wanted) : HeadlessHost({}), wanted_(wanted) { progdir::Use({{}, kBenchDrawer}); }

  std::vector<double> nextQuestion, nameEntry;  // seconds

  void WaitForInput() override { Next(); }
  void Rest() override { Next(); }
  // The game's own work is timed; the host keeps nothing of it.
  void WriteOutput(std::string_view) override {}
  void Trace(std::string_view) override {}
  void Describe(const ScreenDescription&) override {}

 private:
  enum class Timing { None, Answer, NewGame };

  void Next() {
    const double seconds = std::chrono::duration<double>(Clock::now() - handedAt_).count();
    const bool inGame = GameBackground != nullptr;
    if (timing_ == Timing::Answer && inGame && GameLevel == levelBefore_ + 1) nextQuestion.push_back(seconds);
    if (timing_ == Timing::NewGame) nameEntry.push_back(seconds);
    if (nextQuestion.size() >= wanted_ && nameEntry.size() >= wanted_ / 10) throw Enough{};

    // Menu, name entry, game, end screen, menu …
    timing_ = Timing::None;
    host::ScriptLine line{host::ScriptLine::Kind::Click};
    if (inGame) {
      const int answer = AnswerIndex(QuestionRecord.CorrectAnswerCode);
      line.x = answer % 2 == 0 ? 150 : 450;
      line.y = answer < 2 ? 400 : 450;
      levelBefore_ = GameLevel;
      timing_ = Timing::Answer;
      screen_ = Screen::End;
    } else if (screen_ == Screen::Menu) {
      line.x = 300, line.y = 160;
      timing_ = Timing::NewGame;
      screen_ = Screen::Name;
    } else if (screen_ == Screen::Name) {
      line.kind = host::ScriptLine::Kind::Key;
      line.code = 13;
    } else {
      line.x = 300, line.y = 300;
      screen_ = Screen::Menu;
    }
    Append({line});
    HeadlessHost::WaitForInput();
    handedAt_ = Clock::now();
  }

  enum class Screen { Menu, Name, End } screen_ = Screen::Menu;
  std::size_t wanted_;
  Timing timing_ = Timing::None;
  LONG levelBefore_ = 0;
  Clock::time_point handedAt_;
};

// The program played until enough of each was timed.
const TimingHost& Played() {
  static TimingHost* timing = [] {
    auto* host = new TimingHost(2000);
    host::Use(host);
    try {
      Startup();
      RunScreens(NextScreen::MainMenu);
    } catch (const Enough&) {
    }
    host::Use(nullptr);
    platform::ReleaseAll();
    return host;
  }();
  return *timing;
}

void Report(benchmark::State& state, const std::vector<double>& samples) {
  std::size_t at = 0;
  for (auto _ : state) state.SetIterationTime(samples[at++ % samples.size()]);
}

void BM_ClickToNextQuestion(benchmark::State& state) { Report(state, Played().nextQuestion); }
BENCHMARK(BM_ClickToNextQuestion)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_NameEntryScreenEntry(benchmark::State& state) { Report(state, Played().nameEntry); }
BENCHMARK(BM_NameEntryScreenEntry)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BareDecodeNameEntryPicture(benchmark::State& state) { DecodeBare(state, "imie.jpg"); }
BENCHMARK(BM_BareDecodeNameEntryPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
