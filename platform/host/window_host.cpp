#include "platform/host/window_host.h"

#include <algorithm>
#include <limits>

#include "platform/host_window.h"

namespace host {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

}  // namespace

void WindowHost::WaitForInput() { Wait(kForever, true); }

void WindowHost::Rest() {
  const bool again = host_window::Frame() != nullptr && looks_.Again();
  Wait(again ? kForever : Milliseconds(), true);
}

void WindowHost::Pause(LONG ticks) { Wait(Milliseconds() + double(ticks) * 1000 / TICKS_PER_SECOND, false); }

void WindowHost::Stir() {
  ticks_.Stir(Milliseconds());
  looks_.Stir();
}

void WindowHost::Focus(bool focused) { ticks_.Focus(focused, Milliseconds()); }

void WindowHost::StartTicks() {
  ticks_ = {};
  ticks_.Start(Milliseconds());
  looks_ = {};
}

void WindowHost::Wait(double deadline, bool forInput) {
  WaitBegins();
  BitMap* frame = host_window::Frame();
  if (frame == nullptr) {
    Show(nullptr);
    const double now = Milliseconds();
    if (deadline != kForever && deadline > now) Sleep(deadline - now, false);
    return;
  }
  for (;;) {
    if (Show(frame)) Stir();
    const double now = Milliseconds();
    ticks_.Post(now);
    if (forInput && host_window::InputWaiting()) return;
    if (now >= deadline && !(forInput && InputPending())) return;
    const double until = forInput ? std::min(ticks_.NextDue(), deadline) : deadline;
    Sleep(until == kForever ? kForever : std::max(until - now, 1.0), forInput);
  }
}

}  // namespace host
