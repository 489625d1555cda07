// Pictures from file bytes, recognised by their content as the platform's
// picture decoders recognise them: JPEG, and PNG.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/graphics.h"

namespace picture_decoder {

// Larger pictures are refused rather than risking the memory they claim.
inline constexpr int kMaxSide = 4096;

std::optional<BitMap> Decode(std::span<const std::uint8_t> bytes);

// For the decoders of each format.
bool SizeAccepted(int width, int height);
BitMap Blank(int width, int height);
void MakeOpaque(BitMap& bm);

}  // namespace picture_decoder
