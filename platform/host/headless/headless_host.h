// The host without a screen: the window's bitmap in memory, input from a
// script, and a virtual clock that a Delay moves on at once. Tests, the
// replay tool and the benchmarks run the real program on it; a test's host
// that differs in a part derives from it and overrides that part.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/host/headless/script.h"
#include "platform/host/keyboard_play.h"

namespace host {

// Thrown when the program waits for input and the script has none left.
struct ScriptExhausted {};

class HeadlessHost : public Host {
 public:
  // 1 January 2026, 00:00, so that runs without a clock draw the same.
  static constexpr std::int64_t kDefaultClock = 1767225600;

  struct Options {
    std::int64_t clockSeconds = kDefaultClock;  // local time at start-up
    std::filesystem::path snapDir;              // where `snap` writes; empty: nowhere
    bool echoOutput = false;                    // also show the output on stdout as UTF-8
    bool keepPresents = false;                  // keep each present's rectangles, not just the counts
    bool keepDescriptions = false;              // keep every description given, not just the last
    bool keyboardPlay = false;                  // a script's keys move a focus and act on controls
  };

  // What the presents so far covered, as the SDL host would make them when
  // the program is about to wait.
  struct PresentCounts {
    std::int64_t presents = 0, rects = 0, pixels = 0;
    bool operator==(const PresentCounts&) const = default;
  };

  explicit HeadlessHost(Options options, Script script = {});

  void Append(Script more);
  // OpenLibrary of this name fails from now on.
  void WithoutLibrary(std::string name);

  // The output bytes exactly as PutStr received them.
  const std::string& Output() const { return output_; }
  // Fiftieths of a second that have passed on the virtual clock.
  std::int64_t ElapsedTicks() const { return elapsedTicks_; }
  // The window's bitmap, or null while no window is open.
  const BitMap* Frame() const;
  bool ScriptLeft() const { return !script_.empty(); }
  // Every snap taken, by name, also when no snap folder was given.
  const std::map<std::string, BitMap, std::less<>>& Snaps() const { return snaps_; }
  // The resources opened and closed, in order.
  const std::vector<std::string>& Traced() const { return traced_; }
  const PresentCounts& Presented() const { return presented_; }
  // With keepPresents, each present: the rectangles of the frame that
  // drawing changed since the one before.
  const std::vector<std::vector<DamageRect>>& Presents() const { return presents_; }
  // The screen's description as last given, or null before the first.
  const ScreenDescription* Described() const { return described_ ? &*described_ : nullptr; }
  // With keepDescriptions, every description given, in order.
  const std::vector<ScreenDescription>& Descriptions() const { return descriptions_; }

  bool OpenDisplay() override;
  void CloseDisplay() override;
  void WaitForInput() override;
  void Rest() override;
  void Pause(LONG ticks) override;
  void WriteOutput(std::string_view amigaPL) override;
  struct DateStamp Now() override;
  bool HasLibrary(std::string_view name) const override;
  void Trace(std::string_view event) override { traced_.emplace_back(event); }
  void Describe(const ScreenDescription& description) override;

 private:
  // Carries out script lines up to and including the next one that makes
  // input; during a pause only a line marked during-pause makes input.
  // False when no such line came.
  bool RunScript(bool pausing);
  void Present();
  void Snap(const std::string& name);

  Options options_;
  Script script_;
  std::set<std::string, std::less<>> missingLibraries_;
  std::string output_;
  std::vector<std::string> traced_;
  std::map<std::string, BitMap, std::less<>> snaps_;
  PresentCounts presented_;
  std::vector<std::vector<DamageRect>> presents_;
  std::optional<ScreenDescription> described_;
  keyboard_play::Focus focus_;
  std::vector<ScreenDescription> descriptions_;
  std::int64_t elapsedTicks_ = 0;
};

}  // namespace host
