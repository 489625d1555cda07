// The host with a real window: SDL2 shows the window's bitmap, scaled by
// the largest whole factor that fits and centred, and turns the mouse and
// keyboard into the window's input messages. With keyboard play the keys
// move a focus between the screen's controls and act on them instead
// (keyboard_play.h), and the focus shows as a ring over the picture.
#pragma once

#include <memory>
#include <optional>

#include "platform/host.h"
#include "platform/host/keyboard_play.h"

namespace host {

class SdlHost final : public Host {
 public:
  explicit SdlHost(bool keyboardPlay = false);
  ~SdlHost() override;

  bool OpenDisplay() override;
  void CloseDisplay() override;
  void WaitForInput() override;
  void Rest() override;
  void Pause(LONG ticks) override;
  void WriteOutput(std::string_view amigaPL) override;
  struct DateStamp Now() override;
  bool HasLibrary(std::string_view) const override { return true; }
  void Describe(const ScreenDescription& description) override;

 private:
  struct Display;
  // Presents the frame if it changed, then takes events until `deadline`
  // (milliseconds of SDL_GetTicks64), or sooner when `stopOnInput` and a
  // message is on the window's port.
  void Pump(unsigned long long deadline, bool stopOnInput);

  std::unique_ptr<Display> display_;
  std::optional<keyboard_play::Focus> keyboard_;  // only with keyboard play
  bool ringMoved_ = false;                        // the ring shows elsewhere from the next present
};

}  // namespace host
