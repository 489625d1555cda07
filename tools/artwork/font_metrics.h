// The few numbers the pictures take from the game's 22-pixel disk font: the
// height, the baseline row and the advances of the rung marker's characters.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace artwork {

struct FontMetrics {
  int ySize = 0;
  int baseline = 0;                // row of the baseline, counted from the top row 0
  std::array<int, 256> advance{};  // kern + space of each byte
  std::array<int, 256> inkTop{};   // first and last rows with ink, from the top row 0
  std::array<int, 256> inkBottom{};

  int Width(std::string_view bytes) const;
  // Rows a text cell covers when its baseline is at y (what JAM2 fills).
  int Top(int y) const { return y - baseline; }
  int Bottom(int y) const { return y - baseline + ySize - 1; }
};

// Reads <folder>/xhelveticapl/<height>; nothing if it is missing or damaged.
std::optional<FontMetrics> ReadFontMetrics(const std::string& folder, int height);

}  // namespace artwork
