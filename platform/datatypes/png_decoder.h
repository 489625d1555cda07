// PNG pictures: libpng on the desktop, stb_image in the browser build, where
// the system's libpng is not at hand. PNG is lossless, so both give the same
// pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/graphics.h"

namespace picture_decoder {

std::optional<BitMap> DecodePng(std::span<const std::uint8_t> bytes);

}  // namespace picture_decoder
