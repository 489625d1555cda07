#include "platform/host/headless/png_file.h"

#include <png.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/datatypes/picture_decoder.h"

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
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return picture_decoder::Decode(bytes);
}

}  // namespace png_file
