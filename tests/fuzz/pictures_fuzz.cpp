// A picture from any bytes: nothing, or a whole opaque bitmap of the size
// it claims, within the largest side allowed.
#include <cstdint>
#include <span>

#include "platform/datatypes/picture_decoder.h"
#include "tests/fuzz/check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto picture = picture_decoder::Decode(std::span(data, size));
  if (!picture) return 0;
  Check(picture->Width > 0 && picture->Height > 0);
  Check(picture->Width <= picture_decoder::kMaxSide && picture->Height <= picture_decoder::kMaxSide);
  Check(picture->Pixels.size() == std::size_t(picture->Width) * std::size_t(picture->Height));
  for (const ULONG pixel : picture->Pixels) Check(pixel >> 24 == 0xFF);
  return 0;
}
