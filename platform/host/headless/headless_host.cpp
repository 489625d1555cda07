#include "platform/host/headless/headless_host.h"

#include <cstdio>
#include <iostream>

#include "platform/amigapl.h"
#include "platform/host/clock.h"
#include "platform/host/headless/png_file.h"
#include "platform/host/window_input.h"
#include "platform/host_window.h"

namespace host {
namespace {
constexpr LONG kTicksPerIntuiTick = 5;  // a tenth of a second
}

HeadlessHost::HeadlessHost(Options options, Script script) : options_(std::move(options)), script_(std::move(script)) {}

void HeadlessHost::Append(Script more) {
  for (auto& line : more) script_.push_back(std::move(line));
}

void HeadlessHost::WithoutLibrary(std::string name) { missingLibraries_.insert(std::move(name)); }

const BitMap* HeadlessHost::Frame() const { return host_window::Frame(); }

bool HeadlessHost::OpenDisplay() { return true; }
void HeadlessHost::CloseDisplay() {}

void HeadlessHost::WaitForInput() {
  Present();
  if (!RunScript(false)) throw ScriptExhausted{};
}

// A program that polls waits for input just the same, as this host waits.
void HeadlessHost::Rest() { HeadlessHost::WaitForInput(); }

void HeadlessHost::Pause(LONG ticks) {
  Present();
  elapsedTicks_ += ticks;
  RunScript(true);
}

void HeadlessHost::WriteOutput(std::string_view amigaPL) {
  output_.append(amigaPL);
  if (options_.echoOutput) std::cout << amigapl::ToUtf8(amigaPL) << std::flush;
}

struct DateStamp HeadlessHost::Now() {
  return DateStampAt(options_.clockSeconds, elapsedTicks_);
}

void HeadlessHost::Describe(const ScreenDescription& description) {
  described_ = description;
  focus_.Describe(description);
  if (options_.keepDescriptions) descriptions_.push_back(description);
}

bool HeadlessHost::HasLibrary(std::string_view name) const { return !missingLibraries_.contains(name); }

void HeadlessHost::Present() {
  BitMap* frame = host_window::Frame();
  if (frame == nullptr || frame->damage.Empty()) return;
  std::vector<DamageRect> rects = host_window::TakeChanges();
  ++presented_.presents;
  for (const DamageRect& rect : rects) {
    ++presented_.rects;
    presented_.pixels += rect.Area();
  }
  if (options_.keepPresents) presents_.push_back(std::move(rects));
}

bool HeadlessHost::RunScript(bool pausing) {
  while (!script_.empty()) {
    ScriptLine& line = script_.front();
    if (line.kind == ScriptLine::Kind::Snap) {
      Snap(line.name);
      script_.pop_front();
      continue;
    }
    if (pausing && !line.duringPause) return false;
    switch (line.kind) {
      case ScriptLine::Kind::Move:
        host_window::MovePointer(WORD(line.x), WORD(line.y));
        host_window::Post(IDCMP_MOUSEMOVE, 0);
        break;
      case ScriptLine::Kind::Click:
      case ScriptLine::Kind::RightClick:
        window_input::Click(WORD(line.x), WORD(line.y), line.kind == ScriptLine::Kind::Click ? SELECTDOWN : MENUDOWN);
        break;
      case ScriptLine::Kind::Key: {
        const window_input::KeyMessage key{IDCMP_VANILLAKEY, UWORD(line.code), 0};
        if (options_.keyboardPlay) {
          keyboard_play::Post(focus_, key, double(elapsedTicks_) * 1000 / TICKS_PER_SECOND);
        } else {
          window_input::Post(key);
        }
        break;
      }
      case ScriptLine::Kind::Tick:
        elapsedTicks_ += kTicksPerIntuiTick;
        host_window::Post(IDCMP_INTUITICKS, 0);
        if (--line.code > 0) return true;  // the rest come at later waits
        break;
      case ScriptLine::Kind::Close: host_window::Post(IDCMP_CLOSEWINDOW, 0); break;
      case ScriptLine::Kind::Snap: break;
    }
    script_.pop_front();
    return true;
  }
  return false;
}

void HeadlessHost::Snap(const std::string& name) {
  const BitMap* frame = Frame();
  if (frame == nullptr) {
    std::cerr << "snap " << name << ": no window is open yet\n";
    return;
  }
  snaps_[name] = *frame;
  if (options_.snapDir.empty()) return;
  const auto path = options_.snapDir / (name + ".png");
  if (!png_file::Write(path, *frame)) std::cerr << "snap " << name << ": cannot write " << path << "\n";
}

}  // namespace host
