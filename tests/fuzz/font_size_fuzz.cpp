// A disk font size file from any bytes: nothing, or a font whose tables
// are all as long as it claims; then every character code is measured and
// drawn with it, in both draw modes, into a small bitmap.
#include <cstdint>
#include <span>

#include "platform/diskfont/disk_font_file.h"
#include "platform/graphics.h"
#include "tests/fuzz/check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto font = diskfont::ParseSizeFile(std::span(data, size));
  if (!font) return 0;
  const std::size_t glyphs = std::size_t(font->tf_HiChar - font->tf_LoChar) + 2;
  Check(font->tf_CharData.size() == std::size_t(font->tf_Modulo) * font->tf_YSize);
  Check(font->tf_CharLoc.size() == glyphs);
  Check(font->tf_CharSpace.empty() || font->tf_CharSpace.size() == glyphs);
  Check(font->tf_CharKern.empty() || font->tf_CharKern.size() == glyphs);

  static UBYTE codes[256];
  for (int code = 0; code < 256; ++code) codes[code] = UBYTE(code);
  BitMap bitmap;
  bitmap.Width = 64;
  bitmap.Height = 32;
  bitmap.Pixels.assign(std::size_t(bitmap.Width) * bitmap.Height, 0);
  RastPort rp;
  rp.BitMap = &bitmap;
  SetFont(&rp, &*font);
  for (const UBYTE mode : {JAM1, JAM2}) {
    SetDrMd(&rp, mode);
    for (int code = 0; code < 256; code += 16) {
      Move(&rp, WORD(code % 48 - 8), WORD(code % 40));
      TextLength(&rp, reinterpret_cast<CONST_STRPTR>(codes + code), 16);
      Text(&rp, reinterpret_cast<CONST_STRPTR>(codes + code), 16);
    }
  }
  return 0;
}
