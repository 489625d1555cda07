// The floor for the program's window: a bare SDL2 window of 640 × 480 on
// the same software framebuffer path as the game's SDL host, one picture
// copied into its surface and presented, then idle until closed, waking
// ten times a second as the game does. With DRABINA_FIRST_PRESENT set it
// writes "first-present NANOSECONDS" (the wall clock) to standard error.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <vector>

int main() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480,
                                        SDL_WINDOW_RESIZABLE);
  if (window == nullptr) return 1;
  std::vector<std::uint32_t> frame(640 * 480, 0xFF336699);
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr || SDL_LockSurface(surface) != 0) return 1;
  for (int y = 0; y < 480 && y < surface->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < 640 && x < surface->w; ++x) row[x] = frame[std::size_t(y) * 640 + x];
  }
  SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(window);
  if (std::getenv("DRABINA_FIRST_PRESENT") != nullptr) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::cerr << "first-present " << std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec << std::endl;
  }
  for (;;) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, 100) && event.type == SDL_QUIT) break;
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
