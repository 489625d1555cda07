// With DRABINA_FIRST_PRESENT set in the environment, the first present
// writes "first-present NANOSECONDS" (the wall clock) to standard error:
// ./bench reads the time from process start to the first picture shown.
#include "shell/platform/host/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>

#include "shell/platform/amigapl.h"
#include "shell/platform/host/clock.h"
#include "shell/platform/host/window_input.h"
#include "shell/platform/intuition/window_port.h"

namespace host {
namespace {

constexpr Uint64 kRestMilliseconds = 100;  // an empty GetMsg waits at most this for input
constexpr Uint64 kForever = ~Uint64(0);

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : self.parent_path();
}

// The keys without a character of their own, by SDL's names.
void PostNamedKey(SDL_Keycode key) {
  using window_input::Key;
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return window_input::PostKey(Key::Return);
    case SDLK_BACKSPACE: return window_input::PostKey(Key::Backspace);
    case SDLK_TAB: return window_input::PostKey(Key::Tab);
    case SDLK_ESCAPE: return window_input::PostKey(Key::Escape);
    case SDLK_DELETE: return window_input::PostKey(Key::Delete);
    case SDLK_UP: return window_input::PostKey(Key::Up);
    case SDLK_DOWN: return window_input::PostKey(Key::Down);
    case SDLK_RIGHT: return window_input::PostKey(Key::Right);
    case SDLK_LEFT: return window_input::PostKey(Key::Left);
    case SDLK_HELP: return window_input::PostKey(Key::Help);
    default:
      if (key >= SDLK_F1 && key <= SDLK_F10) window_input::PostKey(Key::F1, int(key - SDLK_F1));
  }
}

}  // namespace

struct SdlHost::Display {
  SDL_Window* window = nullptr;
  window_input::Ticks ticks;
  bool exposed = false;
  // Where the frame lands in the window, and how large.
  int scale = 1, left = 0, top = 0;

  void Fit(const BitMap& frame) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    scale = std::max(1, std::min(width / frame.Width, height / frame.Height));
    left = (width - frame.Width * scale) / 2;
    top = (height - frame.Height * scale) / 2;
  }

  void Present(BitMap& frame) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr || SDL_LockSurface(surface) != 0) return;
    Fit(frame);
    auto* base = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) std::memset(base + std::size_t(y) * surface->pitch, 0, std::size_t(surface->w) * 4);
    // Nearest neighbour, row by row; the visible part only.
    for (int y = 0; y < frame.Height; ++y) {
      const ULONG* source = frame.Pixels.data() + std::size_t(y) * frame.Width;
      for (int copy = 0; copy < scale; ++copy) {
        const int row = top + y * scale + copy;
        if (row < 0 || row >= surface->h) continue;
        auto* target = reinterpret_cast<Uint32*>(base + std::size_t(row) * surface->pitch);
        for (int x = 0; x < frame.Width; ++x) {
          const int column = left + x * scale;
          for (int i = 0; i < scale && column + i < surface->w; ++i) {
            if (column + i >= 0) target[column + i] = source[x];
          }
        }
      }
    }
    SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window);
    frame.changed = false;
    if (static bool stamped = false; !stamped && std::getenv("DRABINA_FIRST_PRESENT") != nullptr) {
      stamped = true;
      timespec now{};
      clock_gettime(CLOCK_REALTIME, &now);
      std::cerr << "first-present " << std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec << std::endl;
    }
  }

  void MovePointer(int x, int y) {
    const auto toFrame = [&](int at, int origin) {
      const int offset = at - origin;
      return WORD(offset >= 0 ? offset / scale : (offset - scale + 1) / scale);
    };
    window_port::MovePointer(toFrame(x, left), toFrame(y, top));
  }
};

SdlHost::SdlHost() : drawer_(ExecutableFolder()) {}

SdlHost::~SdlHost() { CloseDisplay(); }

bool SdlHost::OpenDisplay() {
  const platform::OpenWindow* open = window_port::Opened();
  // The software path to the X server: through GL on a machine without a
  // GPU every present, the start and the memory cost several times more.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cerr << "drabina: cannot start SDL: " << SDL_GetError() << "\n";
    return false;
  }
  auto display = std::make_unique<Display>();
  display->window = SDL_CreateWindow("Drabina", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, open->frame.Width,
                                     open->frame.Height, SDL_WINDOW_RESIZABLE);
  if (display->window == nullptr) {
    std::cerr << "drabina: cannot open a window: " << SDL_GetError() << "\n";
    SDL_Quit();
    return false;
  }
  SDL_SetWindowMinimumSize(display->window, open->frame.Width, open->frame.Height);
  SDL_StartTextInput();
  display->ticks.Start(double(SDL_GetTicks64()));
  display_ = std::move(display);
  return true;
}

void SdlHost::CloseDisplay() {
  if (!display_) return;
  SDL_DestroyWindow(display_->window);
  display_.reset();
  SDL_Quit();
}

void SdlHost::WaitForInput() { Pump(kForever, true); }

void SdlHost::Rest() { Pump(SDL_GetTicks64() + kRestMilliseconds, true); }

void SdlHost::Pause(LONG ticks) { Pump(SDL_GetTicks64() + Uint64(ticks) * 1000 / TICKS_PER_SECOND, false); }

void SdlHost::WriteOutput(std::string_view amigaPL) { std::cout << amigapl::ToUtf8(amigaPL) << std::flush; }

struct DateStamp SdlHost::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DateStampAt(std::int64_t(now) + local.tm_gmtoff);
}

void SdlHost::Pump(unsigned long long deadline, bool stopOnInput) {
  platform::OpenWindow* open = window_port::Opened();
  if (!display_ || open == nullptr) {
    if (deadline != kForever && deadline > SDL_GetTicks64()) SDL_Delay(Uint32(deadline - SDL_GetTicks64()));
    return;
  }
  Display& d = *display_;
  for (;;) {
    if (open->frame.changed || d.exposed) {
      d.Present(open->frame);
      d.exposed = false;
    }
    const Uint64 now = SDL_GetTicks64();
    d.ticks.Post(double(now));
    if ((stopOnInput && !open->port.queue.empty()) || now >= deadline) return;

    const Uint64 until = std::min<Uint64>(Uint64(d.ticks.NextDue(double(now))), deadline);
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, int(std::max<Uint64>(until, now + 1) - now))) continue;
    do {
      const UWORD shift = (SDL_GetModState() & KMOD_SHIFT) ? IEQUALIFIER_LSHIFT : 0;
      switch (event.type) {
        case SDL_QUIT:
          window_port::Post(IDCMP_CLOSEWINDOW, 0);
          break;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_CLOSE) window_port::Post(IDCMP_CLOSEWINDOW, 0);
          if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) d.exposed = true;
          if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) d.ticks.Focus(true);
          if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) d.ticks.Focus(false);
          break;
        case SDL_MOUSEMOTION:
          d.MovePointer(event.motion.x, event.motion.y);
          window_port::Post(IDCMP_MOUSEMOVE, 0);
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
          const bool up = event.type == SDL_MOUSEBUTTONUP;
          d.MovePointer(event.button.x, event.button.y);
          if (event.button.button == SDL_BUTTON_LEFT) window_port::Post(IDCMP_MOUSEBUTTONS, up ? SELECTUP : SELECTDOWN);
          if (event.button.button == SDL_BUTTON_RIGHT) window_port::Post(IDCMP_MOUSEBUTTONS, up ? MENUUP : MENUDOWN);
          break;
        }
        case SDL_TEXTINPUT:
          window_input::PostText(event.text.text, shift);
          break;
        case SDL_KEYDOWN: {
          const SDL_Keycode key = event.key.keysym.sym;
          const bool control = (event.key.keysym.mod & KMOD_CTRL) != 0;
          if (key == SDLK_F11) {
            const bool full = (SDL_GetWindowFlags(d.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
            SDL_SetWindowFullscreen(d.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            d.exposed = true;
          } else if (control && key >= SDLK_a && key <= SDLK_z) {
            window_input::PostControlLetter(char(key));
          } else {
            PostNamedKey(key);
          }
          break;
        }
        default:
          break;
      }
    } while (SDL_PollEvent(&event));
  }
}

}  // namespace host
