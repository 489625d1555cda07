// The floor for the program's window: a bare SDL2 window on the same
// software framebuffer path as the game's SDL host, one picture copied into
// its surface and presented, then idle until closed, waking ten times a
// second as the game does. With DRABINA_FIRST_PRESENT set it writes
// "first-present NANOSECONDS" (the wall clock) to standard error.
//   drabina_bare_window [WIDTH HEIGHT [X,Y,W,H]]
// opens the window at that size; with a rectangle (in pixels of a 640 × 480
// frame scaled by the largest whole factor that fits, centred, as the game
// shows its frame) every pointer move and button press repaints that
// rectangle in another colour and presents only it.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>

namespace {

void Fill(SDL_Surface* surface, const SDL_Rect& rect, std::uint32_t colour) {
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    std::fill(row + rect.x, row + rect.x + rect.w, colour);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int width = argc > 2 ? std::atoi(argv[1]) : 640, height = argc > 2 ? std::atoi(argv[2]) : 480;
  SDL_Rect light{};
  const bool lights = argc > 3 && std::sscanf(argv[3], "%d,%d,%d,%d", &light.x, &light.y, &light.w, &light.h) == 4;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE);
  if (window == nullptr) return 1;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr || SDL_LockSurface(surface) != 0) return 1;
  Fill(surface, {0, 0, surface->w, surface->h}, 0xFF336699);
  SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(window);
  if (std::getenv("DRABINA_FIRST_PRESENT") != nullptr) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::cerr << "first-present " << std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec << std::endl;
  }
  const int scale = std::max(1, std::min(surface->w / 640, surface->h / 480));
  const SDL_Rect lit{(surface->w - 640 * scale) / 2 + light.x * scale, (surface->h - 480 * scale) / 2 + light.y * scale,
                     light.w * scale, light.h * scale};
  bool on = false;
  for (;;) {
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, 100)) continue;
    if (event.type == SDL_QUIT) break;
    if (lights && (event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN)) {
      on = !on;
      if (SDL_LockSurface(surface) != 0) return 1;
      Fill(surface, lit, on ? 0xFFDDCC44 : 0xFF336699);
      SDL_UnlockSurface(surface);
      SDL_UpdateWindowSurfaceRects(window, &lit, 1);
    }
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
