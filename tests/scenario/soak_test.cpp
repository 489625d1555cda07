// Thousands of whole games on the headless host, played with random but
// seeded clicks and keys: answers right and wrong, lifelines, the menu, the
// best results, the information picture, names typed and erased, now and
// then the quit button or the close gadget (the program is then started
// again). The host under the program samples, at every wait, how deep the
// stack is and what the platform has handed out; the checks are that each
// game starts at the same depth with the same resources, that nothing is
// left once the program has ended, and (without a sanitizer) that the
// process's resident memory stays flat.
//   DRABINA_SOAK_GAMES  games to play (200 by default)
//   DRABINA_SOAK_SEED   the input's seed (1 by default)
// tests/soak/run.sh plays a long one.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>

#include "platform/handed_out.h"
#include "platform/host/headless/headless_host.h"
#include "platform/progdir.h"
#include "quiz/game_screen.h"
#include "quiz/lifelines.h"
#include "quiz/question_bank.h"
#include "shell/program.h"
#include "tests/support/program_run.h"

#if defined(__SANITIZE_ADDRESS__)
#define DRABINA_SOAK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DRABINA_SOAK_SANITIZED 1
#endif
#endif

namespace {

long EnvOr(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != 0 ? std::strtol(value, nullptr, 10) : fallback;
}

std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * std::size_t(sysconf(_SC_PAGESIZE));
}

// Picks the next input. The answer clicks lean to the right answer, so
// that games climb the ladder and are sometimes won.
class RandomPlayer {
 public:
  explicit RandomPlayer(std::uint32_t seed) : random_(seed) {}

  host::Script Next() {
    host::Script script;
    const int roll = Between(0, 999);
    if (roll < 330) {
      const int right = AnswerIndex(QuestionRecord.CorrectAnswerCode);
      const int answer = right >= 0 && Between(0, 9) < 8 ? right : Between(0, 3);
      const int x = answer % 2 == 0 ? 63 : 341, y = answer < 2 ? 382 : 430;
      script.push_back(Click(x + Between(0, 226), y + Between(0, 33)));
    } else if (roll < 400) {
      const int icon = Between(0, 2);
      script.push_back(Click(444 + 66 * icon + Between(0, 50), 13 + Between(0, 50)));
    } else if (roll < 600) {
      // The menu: new game most often, quit seldom.
      static constexpr int kButtonY[] = {160, 160, 160, 225, 290, 290, 350};
      const int pick = Between(0, 199);
      const int y = pick == 0 ? 420 : kButtonY[pick % 7];
      script.push_back(Click(Between(140, 420), y));
      if (Between(0, 3) == 0)
        script.push_back(Line(host::ScriptLine::Kind::Click, Between(0, 639), Between(0, 479), 0, true));
    } else if (roll < 850) {
      static constexpr int kKeys[] = {13,  13,  13,  8,   8,  2,   'a', 'k',  'z', 'q',
                                      'v', '0', '7', ' ', 27, 127, 9,   0xB1, 'A'};
      const int code = Between(0, 9) == 0 ? Between(1, 255) : kKeys[Between(0, std::size(kKeys) - 1)];
      script.push_back(Line(host::ScriptLine::Kind::Key, 0, 0, code));
    } else if (roll < 930) {
      script.push_back(Click(Between(-5, 645), Between(-5, 485)));
    } else if (roll < 960) {
      script.push_back(Line(host::ScriptLine::Kind::RightClick, Between(0, 639), Between(0, 479)));
    } else if (roll < 985) {
      script.push_back(Line(host::ScriptLine::Kind::Move, Between(0, 639), Between(0, 479)));
    } else if (roll < 999) {
      script.push_back(Line(host::ScriptLine::Kind::Tick, 0, 0, Between(1, 5)));
    } else {
      script.push_back(Line(host::ScriptLine::Kind::Close, 0, 0));
    }
    return script;
  }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  static host::ScriptLine Line(host::ScriptLine::Kind kind, int x, int y, int code = 0, bool duringPause = false) {
    host::ScriptLine line{kind};
    line.x = x, line.y = y, line.code = code, line.duringPause = duringPause;
    return line;
  }
  static host::ScriptLine Click(int x, int y) { return Line(host::ScriptLine::Kind::Click, x, y); }

  std::mt19937 random_;
};

// The headless host with endless random input, sampling the program at
// every wait and pause.
class SoakHost final : public host::HeadlessHost {
 public:
  SoakHost(const std::filesystem::path& drawer, std::uint32_t seed, std::uintptr_t stackBase)
      : HeadlessHost({}), player_(seed), stackBase_(stackBase) {
    progdir::Use({drawer});
  }

  struct Figures {
    long games = 0, runs = 0, waits = 0;
    long wins = 0;
    long gamesWithHelp[3] = {};  // halve, friend, audience
    std::uintptr_t deepest = 0;
    std::vector<std::uintptr_t> gameStartDepths;
    std::vector<platform::LiveCounts> gameStartCounts;
    std::vector<std::size_t> gameStartResident;
    std::vector<std::size_t> gameStartHeap;  // bytes the allocator has handed out
  };
  const Figures& Seen() const { return figures_; }
  // The figures' own memory is taken up front, so it does not count as growth.
  void Expect(long games) {
    figures_.gameStartDepths.reserve(std::size_t(games) + 1);
    figures_.gameStartCounts.reserve(std::size_t(games) + 1);
    figures_.gameStartResident.reserve(std::size_t(games) + 1);
    figures_.gameStartHeap.reserve(std::size_t(games) + 1);
  }
  void ProgramEnded() {
    ++figures_.runs;
    inGame_ = false;
  }

  void WaitForInput() override {
    Sample();
    Feed();
    HeadlessHost::WaitForInput();
  }
  void Rest() override {
    Sample();
    Feed();
    HeadlessHost::Rest();
  }
  void Pause(LONG ticks) override {
    Sample();
    HeadlessHost::Pause(ticks);
  }
  // Not kept: over thousands of runs the trace alone would grow the memory,
  // and no description is read.
  void Trace(std::string_view) override {}
  void Describe(const ScreenDescription&) override {}

 private:
  [[gnu::noinline]] void Sample() {
    volatile char probe = 0;
    const std::uintptr_t depth = stackBase_ - reinterpret_cast<std::uintptr_t>(&probe);
    ++figures_.waits;
    figures_.deepest = std::max(figures_.deepest, depth);
    // A game is on while its picture is: its first wait is where a game starts.
    const bool inGame = GameBackground != nullptr;
    if (inGame && !inGame_) {
      ++figures_.games;
      wonSeen_ = false;
      std::fill(std::begin(helpSeen_), std::end(helpSeen_), false);
      figures_.gameStartDepths.push_back(depth);
      figures_.gameStartCounts.push_back(platform::Live());
      figures_.gameStartResident.push_back(ResidentBytes());
      figures_.gameStartHeap.push_back(mallinfo2().uordblks);
    }
    inGame_ = inGame;
    // The level stays at twelve from the winning answer until the next game.
    if (figures_.games > 0 && GameLevel == 12 && !wonSeen_) {
      wonSeen_ = true;
      ++figures_.wins;
    }
    const WORD* helpsUsed[3] = {&HalveUsed, &FriendUsed, &AudienceUsed};
    for (int help = 0; help < 3; ++help) {
      if (inGame && *helpsUsed[help] == 1 && !helpSeen_[help]) {
        helpSeen_[help] = true;
        ++figures_.gamesWithHelp[help];
      }
    }
  }
  void Feed() {
    if (!ScriptLeft()) Append(player_.Next());
  }

  RandomPlayer player_;
  std::uintptr_t stackBase_;
  bool inGame_ = false;
  bool wonSeen_ = false;
  bool helpSeen_[3] = {};
  Figures figures_;
};

TEST(Soak, ThousandsOfRandomGamesKeepTheStackAndMemoryFlat) {
  const long games = EnvOr("DRABINA_SOAK_GAMES", 200);
  const auto seed = std::uint32_t(EnvOr("DRABINA_SOAK_SEED", 1));
  TestDrawer drawer;
  drawer.WithAll();

  volatile char base = 0;
  SoakHost soak(drawer.Path(), seed, reinterpret_cast<std::uintptr_t>(&base));
  soak.Expect(games);
  host::Use(&soak);
  while (soak.Seen().games < games) {
    const long before = soak.Seen().games;
    EXPECT_EQ(RunDrabina(), 0);
    soak.ProgramEnded();
    // Every way out releases all that start-up and the screens obtained.
    ASSERT_EQ(platform::Live(), (platform::LiveCounts{0, 0, 0, 0, 0, 0}))
        << "after run " << soak.Seen().runs << ", games " << before << " to " << soak.Seen().games;
  }
  host::Use(nullptr);

  const auto& seen = soak.Seen();
  EXPECT_EQ(soak.Output(), "") << "the program wrote an error";
  ASSERT_GE(seen.games, games);
  // Flat figures mean something only over the paths that allocate: a
  // program started again, games won to the end, every help drawn.
  EXPECT_GE(seen.runs, 2) << "the program was never started again";
  EXPECT_GE(seen.wins, 1) << "no game was won";
  for (int help = 0; help < 3; ++help) EXPECT_GE(seen.gamesWithHelp[help], 1) << "help " << help << " never used";
  for (long game = 1; game < seen.games; ++game) {
    ASSERT_EQ(seen.gameStartDepths[game], seen.gameStartDepths[0]) << "stack at the start of game " << game;
    ASSERT_EQ(seen.gameStartCounts[game], seen.gameStartCounts[0]) << "resources at the start of game " << game;
  }
  // Resident memory after a tenth of the games (the allocator has settled)
  // against the end.
  const std::size_t settled = seen.gameStartResident[seen.games / 10];
  const std::size_t last = seen.gameStartResident.back();
  const double growthMiB = (double(last) - double(settled)) / (1 << 20);
  // The heap in use shows a leak to the byte, where the resident size also
  // moves with how the allocator lays out its free memory.
  const auto heapSettled = std::int64_t(seen.gameStartHeap[seen.games / 10]);
  const auto heapGrowth = std::int64_t(seen.gameStartHeap.back()) - heapSettled;
  std::cout << "soak: " << seen.games << " games in " << seen.runs << " runs, " << seen.waits << " waits, " << seen.wins
            << " won; helps used in " << seen.gamesWithHelp[0] << ", " << seen.gamesWithHelp[1] << ", "
            << seen.gamesWithHelp[2] << " games; stack at each game's start " << seen.gameStartDepths[0]
            << " bytes, deepest " << seen.deepest << " bytes; resident "
            << double(seen.gameStartResident.front()) / (1 << 20) << " MiB at the first game, "
            << double(settled) / (1 << 20) << " MiB after game " << seen.games / 10 << ", " << double(last) / (1 << 20)
            << " MiB at the last; heap in use " << seen.gameStartHeap.front() << " bytes at the first game, "
            << heapSettled << " bytes after game " << seen.games / 10 << ", " << heapGrowth << " more at the last\n";
#ifndef DRABINA_SOAK_SANITIZED
  // A game's worth of leaked pictures alone would be megabytes.
  EXPECT_LT(growthMiB, 2.0) << "resident memory grew";
  // A game's pictures, question file or messages left behind would be
  // kilobytes at least; allow for a few buffers of the standard library.
  EXPECT_LT(heapGrowth, 16 * 1024) << "the heap in use grew";
#endif
}

}  // namespace
