// SetDrMd(rp, mode) — JAM1 draws glyph pixels only; JAM2 fills each
// character cell with the B pen first. Other modes are not drawn here.
#include "platform/graphics.h"

void SetDrMd(RastPort* rp, ULONG drawMode) { rp->DrawMode = static_cast<UBYTE>(drawMode); }
