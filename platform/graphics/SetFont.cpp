// SetFont(rp, font) — the font that Text draws with from now on.
#include "platform/graphics.h"

void SetFont(RastPort* rp, TextFont* font) { rp->Font = font; }
