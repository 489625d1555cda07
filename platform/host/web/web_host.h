// The host in a web page (WebAssembly): the window's bitmap drawn into the
// page's canvas, the page's mouse, keys and focus turned into the window's
// messages, and every wait handed back to the browser (Asyncify), so the
// page stays responsive and idles. The page's side is the JavaScript
// beside this file (README.md there). The files the program writes are kept
// in the browser's storage, which is written after each one closes; the
// page's tabs take turns to write there (storage.js). The drawer's files
// come while the program runs, and one it opens before it has come is
// waited for (drawer_files.h). The screen's description goes to the page,
// which keeps an HTML copy of it for screen readers and keyboards
// (mirror.js).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/host/web/drawer_files.h"
#include "platform/host/window_host.h"

namespace host {

class WebHost final : public WindowHost {
 public:
  WebHost();
  ~WebHost() override;

  bool OpenDisplay() override;
  void CloseDisplay() override;
  void WriteOutput(std::string_view amigaPL) override;
  struct DateStamp Now() override;
  void WriteBegins() override;
  void WriteFailed() override { writeFailed_ = true; }
  bool Keep() override;
  void Describe(const ScreenDescription& description) override;
  void AwaitFile(std::string_view relative) override { AwaitDrawerFile(relative); }
  // Its files go to storage and the page shows its closing card; the
  // program's stack is never returned to.
  [[noreturn]] void End(LONG returnCode) override;

  // From the page's event handlers.
  void MovePointer(double x, double y);
  // Input was posted: the ticks go on, and a program waiting for input runs.
  static void InputCame();

 private:
  double Milliseconds() override;
  void WaitBegins() override { EndTurn(); }
  // Draws the frame where it changed, then tells the page's copy of the
  // screen what changed in the description.
  bool Show(BitMap* frame) override;
  // Hands the wait to the browser; the page's input handlers post what
  // comes meanwhile.
  void Sleep(double milliseconds, bool forInput) override;
  void Present(BitMap& frame);
  // The page's copy of the screen (mirror.js) follows the frame it
  // describes: its HTML takes longer to build than the frame to draw.
  void ShowDescription();
  // The turn to write ends when the program waits: the next tab may write,
  // and the page says whether the storage keeps every result now.
  void EndTurn();

  bool displayOpen_ = false;
  bool inTurn_ = false;                      // this tab's turn to write, until the program waits
  bool writeFailed_ = false;                 // since the last open for writing: how the last save went
  bool unsaved_ = false;                     // the last turn's save was not kept
  std::vector<std::uint32_t> canvasPixels_;  // R, G, B, A bytes, the whole frame
  std::vector<int> shownRects_;              // x, y, width, height of each rectangle drawn
  std::string pendingOutput_;                // UTF-8 up to the next line end
  double startedAt_ = 0;
  double testClock_ = -1;                       // ?zegar=SECONDS in the page's address: a fixed start time
  std::optional<ScreenDescription> described_;  // the page's copy, to tell what changed
  // Given since the page's copy was: told to the page after the frame, as
  // finding what changed is work too.
  std::vector<ScreenDescription> undescribed_;
};

}  // namespace host
