// Keyboard play's focus as the player sees it: a ring around the focused
// control's rectangle, drawn over the picture shown in the window, never
// into the window's frame. Three frame pixels wide just around the
// rectangle (inside it where the window's edge leaves no room), black,
// yellow, black, so it shows on any picture; the frame's rectangles under
// it, presented again, take it away.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics.h"
#include "platform/host/frame_scaler.h"

namespace focus_ring {

inline constexpr int kWidth = 3;  // frame pixels
inline constexpr std::uint32_t kOuter = 0xFF000000, kMiddle = 0xFFFFD400, kInner = 0xFF000000;

// The frame's rectangles the ring lies over, clipped to the frame.
std::vector<DamageRect> Under(const Rectangle& around, int frameWidth, int frameHeight);
// Draws it into the surface where the frame is placed; gives the surface
// rectangles it drew.
std::vector<DamageRect> Draw(const Rectangle& around, int frameWidth, int frameHeight,
                             frame_scaler::Placement placement, const frame_scaler::Surface& surface);

}  // namespace focus_ring
