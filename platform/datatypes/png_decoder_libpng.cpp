#include <png.h>

#include "platform/datatypes/picture_decoder.h"
#include "platform/datatypes/png_decoder.h"

namespace picture_decoder {

std::optional<BitMap> DecodePng(std::span<const std::uint8_t> bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  if (!SizeAccepted(int(image.width), int(image.height))) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_BGRA;
  BitMap bm = Blank(int(image.width), int(image.height));
  if (!png_image_finish_read(&image, nullptr, bm.Pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  MakeOpaque(bm);
  return bm;
}

}  // namespace picture_decoder
