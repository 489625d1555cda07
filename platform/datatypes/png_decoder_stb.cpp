#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

#include <memory>

#include "platform/datatypes/picture_decoder.h"
#include "platform/datatypes/png_decoder.h"

namespace picture_decoder {

std::optional<BitMap> DecodePng(std::span<const std::uint8_t> bytes) {
  int width = 0, height = 0, channels = 0;
  const int length = int(std::min<std::size_t>(bytes.size(), std::size_t(INT32_MAX)));
  if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) || !SizeAccepted(width, height)) {
    return std::nullopt;
  }
  std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rgba(
      stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4), &stbi_image_free);
  if (!rgba) return std::nullopt;
  BitMap bm = Blank(width, height);
  const stbi_uc* pixel = rgba.get();
  for (ULONG& out : bm.Pixels) {
    out = ULONG(pixel[3]) << 24 | ULONG(pixel[0]) << 16 | ULONG(pixel[1]) << 8 | pixel[2];
    pixel += 4;
  }
  MakeOpaque(bm);
  return bm;
}

}  // namespace picture_decoder
