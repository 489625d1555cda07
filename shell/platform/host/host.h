// The machine under the platform calls. Two hosts exist: a real SDL2 window
// and a headless one for tests and replays. The platform calls reach the
// host through Current(); the program's entry chooses it with Use().
#pragma once

#include <filesystem>
#include <string_view>

#include "shell/platform/dos.h"
#include "shell/platform/host/progdir.h"
#include "shell/platform/screen_description.h"

namespace host {

class Host {
 public:
  virtual ~Host() = default;

  // The window's display, opened and closed with the window.
  virtual bool OpenDisplay() = 0;
  virtual void CloseDisplay() = 0;

  // Returns once at least one message is on the window's port.
  virtual void WaitForInput() = 0;
  // GetMsg found the port empty: rest a moment; input may arrive meanwhile.
  virtual void Rest() = 0;
  // Delay: `ticks` fiftieths of a second pass; input that comes is queued.
  virtual void Pause(LONG ticks) = 0;

  virtual void WriteOutput(std::string_view amigaPL) = 0;
  virtual struct DateStamp Now() = 0;
  // PROGDIR: — the drawer, or the player's folder and the shared data.
  virtual const ProgdirFolders& Progdir() const = 0;
  virtual bool HasLibrary(std::string_view name) const = 0;

  // Told of each resource the program opens or closes ("CloseLibrary
  // dos.library"), so a test can check the order; most hosts ignore it.
  virtual void Trace(std::string_view /*event*/) {}

  // The screen in words, each time what it shows changes; a host that has
  // no use for it ignores it.
  virtual void Describe(const ScreenDescription& /*description*/) {}
};

void Use(Host* host);
Host& Current();

}  // namespace host
