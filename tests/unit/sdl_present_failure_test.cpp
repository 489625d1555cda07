// The SDL host when a present cannot reach the window: what drawing changed
// must still be shown at the next present, not lost. SDL's own calls are
// made to fail here by defining them in this binary, which the linker
// prefers to the shared library's; the real ones are found behind them.
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/exec.h"
#include "platform/graphics.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/intuition.h"
#include "tests/support/offscreen_window.h"

namespace {

enum class Failing { Nothing, Surface, Update };
Failing failing = Failing::Nothing;
std::vector<SDL_Rect> shown;  // what reached the window, in window pixels

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool Covers(const std::vector<SDL_Rect>& rects, const SDL_Rect& area) {
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) {
      const SDL_Point point{x, y};
      bool in = false;
      for (const SDL_Rect& rect : rects) in = in || SDL_PointInRect(&point, &rect);
      if (!in) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" SDL_Surface* SDL_GetWindowSurface(SDL_Window* window) {
  if (failing == Failing::Surface) return nullptr;
  return Real<SDL_Surface* (*)(SDL_Window*)>("SDL_GetWindowSurface")(window);
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  if (failing == Failing::Update) return SDL_SetError("the window's update failed");
  shown.insert(shown.end(), rects, rects + count);
  return Real<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects")(window, rects, count);
}

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
  if (failing == Failing::Update) return SDL_SetError("the window's update failed");
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  shown.push_back({0, 0, width, height});
  return Real<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface")(window);
}

TEST(SdlPresentFailure, WhatAFailedPresentTookIsShownByTheNext) {
  host::SdlHost sdl;
  Window* window = OpenOffscreenWindow(sdl, IDCMP_MOUSEBUTTONS);
  if (window == nullptr) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  sdl.Pause(0);  // the first present: the whole frame, at scale 1

  const Failing cases[] = {Failing::Surface, Failing::Update};
  ULONG pen = 1;
  for (const Failing failure : cases) {
    SCOPED_TRACE(failure == Failing::Surface ? "no window surface" : "the update fails");
    SetAPen(window->RPort, pen++);
    RectFill(window->RPort, 100, 50, 199, 79);
    failing = failure;
    sdl.Pause(0);
    failing = Failing::Nothing;
    shown.clear();
    sdl.Pause(0);
    EXPECT_TRUE(Covers(shown, {100, 50, 100, 30}));
  }
  CloseWindow(window);
  host::Use(nullptr);
}
