// The host with a real window: SDL2 shows the window's bitmap, scaled by
// the largest whole factor that fits and centred, and turns the mouse and
// keyboard into the window's input messages. With keyboard play the keys
// move a focus between the screen's controls and act on them instead
// (keyboard_play.h), and the focus shows as a ring over the picture.
#pragma once

#include <memory>
#include <optional>

#include "platform/host/keyboard_play.h"
#include "platform/host/window_host.h"

namespace host {

class SdlHost final : public WindowHost {
 public:
  explicit SdlHost(bool keyboardPlay = false);
  ~SdlHost() override;

  bool OpenDisplay() override;
  void CloseDisplay() override;
  void WriteOutput(std::string_view amigaPL) override;
  struct DateStamp Now() override;
  void Describe(const ScreenDescription& description) override;

 private:
  struct Display;
  double Milliseconds() override;
  // Presents the frame where it changed, the whole window after an expose
  // or a resize, and the focus ring where it moved.
  bool Show(BitMap* frame) override;
  // Waits for SDL's events and takes them.
  void Sleep(double milliseconds, bool forInput) override;
  bool InputPending() override;

  std::unique_ptr<Display> display_;
  std::optional<keyboard_play::Focus> keyboard_;  // only with keyboard play
  bool ringMoved_ = false;                        // the ring shows elsewhere from the next present
};

}  // namespace host
