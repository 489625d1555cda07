#include "platform/host/sdl/sdl_host.h"

#include <SDL.h>

#include <iostream>
#include <limits>

#include "platform/amigapl.h"
#include "platform/host/clock.h"
#include "platform/host/sdl/sdl_host_presenter.h"
#include "platform/host/sdl/sdl_keys.h"
#include "platform/host/window_input.h"
#include "platform/host_window.h"

namespace host {

struct SdlHost::Display {
  SDL_Window* window = nullptr;
  bool exposed = false;
  // Where the frame lands in the window, and how large.
  int scale = 1, left = 0, top = 0;
  Uint16 typedWith = 0;  // the modifiers of the last key pressed

  FramePresenter presenter;

  void Fit(const BitMap& frame) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    FitTo(frame, width, height);
  }

  void FitTo(const BitMap& frame, int width, int height) {
    const frame_scaler::Placement placement = frame_scaler::Fit(frame.Width, frame.Height, width, height);
    scale = placement.scale, left = placement.left, top = placement.top;
  }

  bool Present(BitMap& frame, bool whole, const std::optional<Rectangle>& ring) {
    Fit(frame);
    return presenter.Present(window, frame, {scale, left, top}, whole, ring);
  }

  void MovePointer(int x, int y) {
    const auto toFrame = [&](int at, int origin) {
      const int offset = at - origin;
      return WORD(offset >= 0 ? offset / scale : (offset - scale + 1) / scale);
    };
    host_window::MovePointer(toFrame(x, left), toFrame(y, top));
  }
};

SdlHost::SdlHost(bool keyboardPlay) {
  if (keyboardPlay) keyboard_.emplace();
}
SdlHost::~SdlHost() { CloseDisplay(); }

bool SdlHost::OpenDisplay() {
  const BitMap& frame = *host_window::Frame();
  // The software path to the X server: through GL on a machine without a
  // GPU every present, the start and the memory cost several times more.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cerr << "drabina: cannot start SDL: " << SDL_GetError() << "\n";
    return false;
  }
  auto display = std::make_unique<Display>();
  display->window = SDL_CreateWindow("Drabina", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, frame.Width,
                                     frame.Height, SDL_WINDOW_RESIZABLE);
  if (display->window == nullptr) {
    std::cerr << "drabina: cannot open a window: " << SDL_GetError() << "\n";
    SDL_Quit();
    return false;
  }
  SDL_SetWindowMinimumSize(display->window, frame.Width, frame.Height);
  SDL_StartTextInput();
  display_ = std::move(display);
  StartTicks();
  return true;
}

void SdlHost::CloseDisplay() {
  if (!display_) return;
  SDL_DestroyWindow(display_->window);
  display_.reset();
  SDL_Quit();
}

void SdlHost::Describe(const ScreenDescription& description) {
  if (!keyboard_) return;
  keyboard_->Describe(description);
  ringMoved_ = true;
}

void SdlHost::WriteOutput(std::string_view amigaPL) { std::cout << amigapl::ToUtf8(amigaPL) << std::flush; }

struct DateStamp SdlHost::Now() {
  return LocalNow();
}

double SdlHost::Milliseconds() { return double(SDL_GetTicks64()); }

bool SdlHost::Show(BitMap* frame) {
  if (!display_ || frame == nullptr || (frame->damage.Empty() && !display_->exposed && !ringMoved_)) return false;
  Display& d = *display_;
  // What did not reach the window is shown whole at the next chance.
  d.exposed = !d.Present(*frame, d.exposed, keyboard_ ? keyboard_->Ring() : std::nullopt);
  ringMoved_ = false;
  return true;
}

bool SdlHost::InputPending() {
  // A key that only moves the focus ring posts nothing, yet is input.
  SDL_PumpEvents();
  return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void SdlHost::Sleep(double milliseconds, bool /*forInput: a pause takes the events that come too*/) {
  BitMap* frame = host_window::Frame();
  if (!display_ || frame == nullptr) {
    if (milliseconds != std::numeric_limits<double>::infinity()) SDL_Delay(Uint32(milliseconds));
    return;
  }
  Display& d = *display_;
  SDL_Event event;
  const bool woken = milliseconds == std::numeric_limits<double>::infinity()
                         ? SDL_WaitEvent(&event) != 0
                         : SDL_WaitEventTimeout(&event, int(milliseconds)) != 0;
  if (!woken) return;
  Stir();
  do {
    switch (event.type) {
      case SDL_QUIT: host_window::Post(IDCMP_CLOSEWINDOW, 0); break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) host_window::Post(IDCMP_CLOSEWINDOW, 0);
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          d.exposed = true;
        // Pointer events after a resize map with the new size at once, not
        // with the size of the last present.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) d.FitTo(*frame, event.window.data1, event.window.data2);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Focus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Focus(false);
        break;
      case SDL_MOUSEMOTION:
        d.MovePointer(event.motion.x, event.motion.y);
        host_window::Post(IDCMP_MOUSEMOVE, 0);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const bool up = event.type == SDL_MOUSEBUTTONUP;
        d.MovePointer(event.button.x, event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT) host_window::Post(IDCMP_MOUSEBUTTONS, up ? SELECTUP : SELECTDOWN);
        if (event.button.button == SDL_BUTTON_RIGHT) host_window::Post(IDCMP_MOUSEBUTTONS, up ? MENUUP : MENUDOWN);
        break;
      }
      case SDL_KEYDOWN:
        d.typedWith = event.key.keysym.mod;
        if (event.key.keysym.sym == SDLK_F11) {  // keys.h
          const bool full = (SDL_GetWindowFlags(d.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
          SDL_SetWindowFullscreen(d.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
          d.exposed = true;
          break;
        }
        [[fallthrough]];
      case SDL_TEXTINPUT:
        for (const auto& key : sdl_keys::Translate(event, d.typedWith)) {
          if (keyboard_) {
            keyboard_play::Post(*keyboard_, key, double(event.common.timestamp));
            ringMoved_ = true;
          } else {
            window_input::Post(key);
          }
        }
        break;
      default: break;
    }
  } while (SDL_PollEvent(&event));
}

}  // namespace host
