// What a bitmap last received by a copy, and where it was drawn into since:
// a picture copied over the window again differs from the window only where
// the window was drawn into after the last such copy, so only there need
// its pixels be compared (BltBitMapRastPort.cpp). A game screen copies its
// whole background back under every new question.
#pragma once

#include <cstdint>

#include "platform/graphics/damage.h"

// A name for the pixels a bitmap holds. Every change of a bitmap's pixels
// through the drawing calls gives it a name no bitmap had before, so two
// bitmaps that share a name hold the same pixels; a new bitmap has a fresh
// one too.
std::uint64_t NewPixelsName();

struct CopyTrace {
  std::uint64_t source = 0;  // the name of the pixels copied; 0: no copy yet
  int fromX = 0, fromY = 0;  // where the copy's top left corner came from
  DamageRect area;           // where it went
  Damage drawnSince;         // every box of the bitmap drawn into after it
};
