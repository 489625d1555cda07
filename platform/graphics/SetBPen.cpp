// SetBPen(rp, pen) — the pen that JAM2 fills character cells with.
#include "platform/graphics.h"

void SetBPen(RastPort* rp, ULONG pen) { rp->BgPen = static_cast<UBYTE>(pen); }
