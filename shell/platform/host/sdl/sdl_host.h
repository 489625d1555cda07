// The host with a real window: SDL2 shows the window's bitmap, scaled by
// the largest whole factor that fits and centred, and turns the mouse and
// keyboard into the window's input messages.
#pragma once

#include <memory>

#include "shell/platform/host.h"

namespace host {

class SdlHost final : public Host {
 public:
  SdlHost();
  ~SdlHost() override;

  bool OpenDisplay() override;
  void CloseDisplay() override;
  void WaitForInput() override;
  void Rest() override;
  void Pause(LONG ticks) override;
  void WriteOutput(std::string_view amigaPL) override;
  struct DateStamp Now() override;
  bool HasLibrary(std::string_view) const override { return true; }

 private:
  struct Display;
  // Presents the frame if it changed, then takes events until `deadline`
  // (milliseconds of SDL_GetTicks64), or sooner when `stopOnInput` and a
  // message is on the window's port.
  void Pump(unsigned long long deadline, bool stopOnInput);

  std::unique_ptr<Display> display_;
};

}  // namespace host
