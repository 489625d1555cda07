#include "platform/datatypes/picture_decoder.h"

#include <turbojpeg.h>

#include <algorithm>
#include <memory>

#include "platform/datatypes/png_decoder.h"

namespace picture_decoder {

bool SizeAccepted(int width, int height) { return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide; }

BitMap Blank(int width, int height) {
  BitMap bm;
  bm.Width = static_cast<WORD>(width);
  bm.Height = static_cast<WORD>(height);
  bm.Pixels.resize(std::size_t(width) * std::size_t(height));
  return bm;
}

// Pixels in memory as B, G, R, A bytes read as 0xAARRGGBB on this machine.
void MakeOpaque(BitMap& bm) {
  for (ULONG& pixel : bm.Pixels) pixel |= 0xFF000000u;
}

namespace {

// A damaged file that still decodes only warns, and is shown as far as it
// goes (the rest grey), as viewers show it; only an error gives nothing.
bool Failed(tjhandle decoder, int result) { return result != 0 && tjGetErrorCode(decoder) != TJERR_WARNING; }

std::optional<BitMap> DecodeJpeg(std::span<const std::uint8_t> bytes) {
  std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), &tjDestroy);
  if (!decoder) return std::nullopt;
  int width = 0, height = 0, subsampling = 0, colourspace = 0;
  if (Failed(decoder.get(), tjDecompressHeader3(decoder.get(), bytes.data(), bytes.size(), &width, &height,
                                                &subsampling, &colourspace)) ||
      !SizeAccepted(width, height)) {
    return std::nullopt;
  }
  BitMap bm = Blank(width, height);
  const int result =
      tjDecompress2(decoder.get(), bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(bm.Pixels.data()),
                    width, width * 4, height, TJPF_BGRA, 0);
  if (Failed(decoder.get(), result)) return std::nullopt;
  // Every pixel decoded is opaque already; but a fatal error after a
  // warning counts as the warning, and leaves the rows after it as Blank
  // made them.
  if (result != 0) MakeOpaque(bm);
  return bm;
}

}  // namespace

std::optional<BitMap> Decode(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t kJpeg[] = {0xFF, 0xD8, 0xFF};
  static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  const auto startsWith = [&](std::span<const std::uint8_t> magic) {
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
  };
  if (startsWith(kJpeg)) return DecodeJpeg(bytes);
  if (startsWith(kPng)) return DecodePng(bytes);
  return std::nullopt;
}

}  // namespace picture_decoder
