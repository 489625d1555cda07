// OpenWindowTagList(newWindow, tags) — opens the program's one window, or
// gives null. Of the tags only the size and the IDCMP classes matter here:
// the host shows the window's bitmap as a window of its own, so position,
// border and gadgets are the host's. A second window is refused.
#include "platform/host.h"
#include "platform/internal.h"
#include "platform/intuition/window_port.h"

namespace {
constexpr ULONG kScreenPen0 = 0xFFAAAAAA;  // what an unpainted window shows
}

Window* OpenWindowTagList(const NewWindow* /*newWindow*/, const TagItem* tagList) {
  if (window_port::Opened() != nullptr) return nullptr;
  auto open = std::make_unique<platform::OpenWindow>();
  Window& window = open->window;
  window.Width = 640;
  window.Height = 480;
  for (const TagItem* tag = tagList; tag != nullptr && tag->ti_Tag != TAG_DONE; ++tag) {
    if (tag->ti_Tag == WA_Left) window.LeftEdge = static_cast<WORD>(tag->ti_Data);
    if (tag->ti_Tag == WA_Top) window.TopEdge = static_cast<WORD>(tag->ti_Data);
    if (tag->ti_Tag == WA_Width) window.Width = static_cast<WORD>(tag->ti_Data);
    if (tag->ti_Tag == WA_Height) window.Height = static_cast<WORD>(tag->ti_Data);
    if (tag->ti_Tag == WA_IDCMP) window.IDCMPFlags = static_cast<ULONG>(tag->ti_Data);
    if (tag->ti_Tag == WA_Flags) window.Flags = static_cast<ULONG>(tag->ti_Data);
  }
  if (window.Width <= 0 || window.Height <= 0) return nullptr;
  open->frame.Width = window.Width;
  open->frame.Height = window.Height;
  open->frame.Pixels.assign(std::size_t(window.Width) * std::size_t(window.Height), kScreenPen0);
  open->frame.Drew({0, 0, window.Width, window.Height});
  open->rastPort.BitMap = &open->frame;
  open->screen = Screen{window.Width, window.Height};
  window.RPort = &open->rastPort;
  window.UserPort = &open->port;
  window.WScreen = &open->screen;

  platform::OpenWindow* registered = platform::Windows().Add(std::move(open));
  if (!host::Current().OpenDisplay()) {
    platform::Windows().Take(registered);
    return nullptr;
  }
  host::Current().Trace("OpenWindow");
  return &registered->window;
}
