// Move(rp, x, y) — the pen position; for text, y is the baseline.
#include "platform/graphics.h"

void Move(RastPort* rp, WORD x, WORD y) {
  rp->cp_x = x;
  rp->cp_y = y;
}
