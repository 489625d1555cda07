// A host with a window waits as one loop, whatever the machine. Each time
// round it shows what changed, posts the tick that is due, and stops once
// input is on the window's port (a wait for input) or the deadline has
// come; else it sleeps until the next tick or the deadline, whichever is
// first (a pause is one sleep: a tick due meanwhile is posted at its end).
// A window host gives it the machine's clock, its way to show the frame and
// its way to sleep, and writes none of the rest.
#pragma once

#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/host/window_input.h"

namespace host {

class WindowHost : public Host {
 public:
  void WaitForInput() final;
  void Rest() final;
  void Pause(LONG ticks) final;

  // Input came or the frame changed: the ticks go on, and the next look at
  // an empty port returns at once.
  void Stir();
  // The window, or the page, gained or lost the focus: no ticks without it.
  void Focus(bool focused);

 protected:
  // The display opened: the ticks start afresh.
  void StartTicks();

  // Milliseconds on the machine's clock.
  virtual double Milliseconds() = 0;
  // Before every wait, once: what the host does each time the program stops
  // to wait (the web host stores what the program wrote).
  virtual void WaitBegins() {}
  // Shows what is new: the frame's changes, and whatever else the host
  // shows beside them; `frame` is null while no window is open. True when
  // it presented the frame, which stirs the ticks.
  virtual bool Show(BitMap* frame) = 0;
  // Sleeps `milliseconds` (infinity: with no timer), posting the input that
  // comes meanwhile and stirring the loop for it; with `forInput` input may
  // end it sooner.
  virtual void Sleep(double milliseconds, bool forInput) = 0;
  // Input the machine holds that the host has not posted yet: a wait for
  // input that is due at once still takes it.
  virtual bool InputPending() { return false; }

 private:
  void Wait(double deadline, bool forInput);

  window_input::Ticks ticks_;
  window_input::EmptyLooks looks_;
};

}  // namespace host
