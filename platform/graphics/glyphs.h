// How a font places each character: the glyph table entry for a code and
// the pen's movement, shared by Text and TextLength.
#pragma once

#include "platform/graphics.h"

namespace glyphs {

struct Placement {
  std::size_t index;  // into CharLoc, CharSpace and CharKern
  WORD kern;          // added to the pen before the glyph is drawn
  WORD space;         // added after it
};

inline Placement Place(const TextFont& font, UBYTE code) {
  const std::size_t index = code >= font.tf_LoChar && code <= font.tf_HiChar
                                ? std::size_t(code - font.tf_LoChar)
                                : std::size_t(font.tf_HiChar - font.tf_LoChar + 1);
  const WORD kern = index < font.tf_CharKern.size() ? font.tf_CharKern[index] : 0;
  const WORD space = index < font.tf_CharSpace.size() ? font.tf_CharSpace[index] : WORD(font.tf_XSize);
  return {index, kern, space};
}

}  // namespace glyphs
