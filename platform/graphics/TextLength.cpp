// TextLength(rp, string, count) — how far Text would move the pen.
#include "platform/graphics.h"
#include "platform/graphics/glyphs.h"

WORD TextLength(RastPort* rp, CONST_STRPTR string, ULONG count) {
  if (rp->Font == nullptr) return 0;
  LONG width = 0;
  for (ULONG i = 0; i < count; ++i) {
    const auto place = glyphs::Place(*rp->Font, static_cast<UBYTE>(string[i]));
    width += place.kern + place.space;
  }
  return static_cast<WORD>(width);
}
