// SetAPen(rp, pen) — the pen of glyphs and filled rectangles.
#include "platform/graphics.h"

void SetAPen(RastPort* rp, ULONG pen) { rp->FgPen = static_cast<UBYTE>(pen); }
