// What the platform calls need from the machine under them. Three hosts
// give it, each in a folder of its own: host/sdl/ a real window, host/web/
// a web page, host/headless/ scripted input and a virtual clock for tests
// and replays. The platform calls reach the host through Current(); each
// host's main chooses it with Use(). What a host may do to the platform in
// turn is in host_window.h and progdir.h.
#pragma once

#include <string_view>

#include "platform/dos.h"
#include "platform/screen_description.h"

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
  // Whether OpenLibrary finds the library: a machine has them all; a test's
  // host may withhold one to see the program end as designed.
  virtual bool HasLibrary(std::string_view /*name*/) const { return true; }

  // Hooks for a host that keeps the program's files somewhere else too (the
  // browser keeps PROGDIR:'s own folder in its storage, shared by the
  // page's tabs); most ignore them.
  // A file is about to be opened for writing. The first time since the
  // program last waited, the host takes its turn to write (other copies of
  // the program wait for theirs) and brings the folder up to date with what
  // they stored, so what the program reads from here on is theirs too. The
  // turn ends when the program next waits.
  virtual void WriteBegins() {}
  // Opening for writing, writing, closing a written file, renaming or
  // sizing failed: what the program wrote since the last WriteBegins may not
  // be what the folder holds.
  virtual void WriteFailed() {}
  // A written file was closed, or a file renamed or removed: the host keeps
  // the folder as it is now where it keeps it too, before the call returns.
  // False when it could not (the storage refused, failed or took too long),
  // which the call reports as its own failure.
  virtual bool Keep() { return true; }

  // A file is about to be looked for in the program's folders, by its name
  // under PROGDIR: ("grafika/menu.jpg"), to be read. A host whose shared
  // data comes while the program runs (a web page fetches its drawer during
  // the intro) returns once the file is there or will not come; most have
  // every file at hand and return at once.
  virtual void AwaitFile(std::string_view /*relative*/) {}

  // Exit: the program ends with `returnCode`. This one throws ProgramExit
  // to the program's entry; a host built without exceptions ends it itself.
  [[noreturn]] virtual void End(LONG returnCode);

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
