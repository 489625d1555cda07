// The host in a web page (WebAssembly): the window's bitmap drawn into the
// page's canvas, the page's mouse, keys and focus turned into the window's
// messages, and every wait handed back to the browser (Asyncify), so the
// page stays responsive and idles. The drawer is packaged with the page at
// /drabina; higscore.dat is kept in the browser's storage (IndexedDB,
// mounted at /zapis by web_host.js) and copied back before the program
// starts.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "shell/platform/graphics.h"
#include "shell/platform/host/host.h"
#include "shell/platform/host/window_input.h"

namespace host {

class WebHost final : public Host {
 public:
  WebHost();
  ~WebHost() override;

  bool OpenDisplay() override;
  void CloseDisplay() override;
  void WaitForInput() override;
  void Rest() override;
  void Pause(LONG ticks) override;
  void WriteOutput(std::string_view amigaPL) override;
  struct DateStamp Now() override;
  const ProgdirFolders& Progdir() const override { return progdir_; }
  bool HasLibrary(std::string_view) const override { return true; }

  // The program has ended: the table goes to storage and the page shows
  // its closing card.
  void Finish();

  // From the page's event handlers.
  void MovePointer(double x, double y);
  void Focus(bool focused) { ticks_.Focus(focused); }

 private:
  // Draws the frame if it changed, keeps a newly saved table, posts the
  // ticks that are due, and sleeps until `deadline` (milliseconds of the
  // page's clock), or sooner when `stopOnInput` and a message is queued.
  void Pump(double deadline, bool stopOnInput);
  void Present(BitMap& frame);
  // A table the program saved since the last look goes to storage, written
  // beside and renamed there too.
  void KeepTable();

  ProgdirFolders progdir_;  // the packaged drawer, read and written like a drawer on disk
  bool displayOpen_ = false;
  window_input::Ticks ticks_;
  std::vector<std::uint32_t> canvasPixels_;  // R, G, B, A bytes
  std::string pendingOutput_;                // UTF-8 up to the next line end
  std::string keptTable_;                    // the table as storage has it
  double startedAt_ = 0;
  double testClock_ = -1;  // ?zegar=SECONDS in the page's address: a fixed start time
};

}  // namespace host
