// Shows the window's frame in an SDL window's surface: only the rectangles
// drawing changed, scaled; the whole window after an expose, a resize or a
// switch to or from fullscreen. Keyboard play's focus ring goes over it.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/graphics.h"
#include "platform/host/frame_scaler.h"

namespace host {

class FramePresenter {
 public:
  // Takes the frame's changes (host_window::TakeChanges) once the window's
  // surface is locked; `whole` repaints the surface, borders too. The ring,
  // when there is one, is drawn over the picture; where the last one was,
  // the frame shows again. False when the picture did not reach the window:
  // the caller presents it whole next time.
  bool Present(SDL_Window* window, BitMap& frame, frame_scaler::Placement placement, bool whole,
               const std::optional<Rectangle>& ring = std::nullopt);

 private:
  std::optional<Rectangle> ring_;
  std::vector<SDL_Rect> rects_;
  bool stamped_ = false;
};

}  // namespace host
