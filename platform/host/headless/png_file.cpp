#include "platform/host/headless/png_file.h"

#include <png.h>

#include <vector>

namespace png_file {

bool Write(const std::filesystem::path& path, const BitMap& bitmap) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.Width);
  image.height = static_cast<png_uint_32>(bitmap.Height);
  // Pixels are opaque; write them without the alpha channel.
  std::vector<std::uint8_t> rgb;
  rgb.reserve(bitmap.Pixels.size() * 3);
  for (const ULONG pixel : bitmap.Pixels) {
    rgb.push_back(static_cast<std::uint8_t>(pixel >> 16));
    rgb.push_back(static_cast<std::uint8_t>(pixel >> 8));
    rgb.push_back(static_cast<std::uint8_t>(pixel));
  }
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

std::optional<BitMap> Read(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  constexpr png_uint_32 kMaxSide = 0x7FFF;  // a bitmap's sides are WORDs
  if (image.width > kMaxSide || image.height > kMaxSide) {
    png_image_free(&image);
    return std::nullopt;
  }
  // Pixels as B, G, R, A bytes read as 0xAARRGGBB on this machine, as the
  // platform's pictures are.
  image.format = PNG_FORMAT_BGRA;
  BitMap bitmap;
  bitmap.Width = static_cast<WORD>(image.width);
  bitmap.Height = static_cast<WORD>(image.height);
  bitmap.Pixels.resize(std::size_t(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, bitmap.Pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  for (ULONG& pixel : bitmap.Pixels) pixel |= 0xFF000000u;
  return bitmap;
}

}  // namespace png_file
