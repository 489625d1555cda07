// With DRABINA_FIRST_PRESENT set in the environment, the first present
// writes "first-present NANOSECONDS" (the wall clock) to standard error:
// ./bench reads the time from process start to the first picture shown.
#include "platform/host/sdl/sdl_host_presenter.h"

#include <cstdlib>
#include <ctime>
#include <iostream>

#include "platform/host/focus_ring.h"
#include "platform/host_window.h"

namespace host {

bool FramePresenter::Present(SDL_Window* window, BitMap& frame, frame_scaler::Placement placement, bool whole,
                             const std::optional<Rectangle>& ring) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr || SDL_LockSurface(surface) != 0) return false;
  std::vector<DamageRect> damage = host_window::TakeChanges();
  if (ring_) {
    for (const DamageRect& under : focus_ring::Under(*ring_, frame.Width, frame.Height)) damage.push_back(under);
  }
  const frame_scaler::Surface target{static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, surface->w,
                                     surface->h};
  if (whole) {
    // A resized window has a fresh surface: nothing of it may be kept.
    frame_scaler::FillBorders(frame.Width, frame.Height, placement, target, 0xFF000000);
    damage.assign(1, {0, 0, frame.Width, frame.Height});
  }
  rects_.clear();
  for (const DamageRect& rect : damage) {
    const DamageRect shown = frame_scaler::ScaleRect(frame, rect, placement, target);
    if (shown.width > 0) rects_.push_back({shown.x, shown.y, shown.width, shown.height});
  }
  ring_ = ring;
  if (ring_) {
    for (const DamageRect& drawn : focus_ring::Draw(*ring_, frame.Width, frame.Height, placement, target)) {
      rects_.push_back({drawn.x, drawn.y, drawn.width, drawn.height});
    }
  }
  SDL_UnlockSurface(surface);
  // Only the surface holds what was taken now.
  if (whole ? SDL_UpdateWindowSurface(window) != 0
            : !rects_.empty() && SDL_UpdateWindowSurfaceRects(window, rects_.data(), int(rects_.size())) != 0) {
    return false;
  }
  if (!stamped_ && std::getenv("DRABINA_FIRST_PRESENT") != nullptr) {
    stamped_ = true;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::cerr << "first-present " << std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec << std::endl;
  }
  return true;
}

}  // namespace host
