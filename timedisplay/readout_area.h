// The parts of the screen a frame works on: the rectangle it clears around the previous readout
// and the band it copies to the screen around the new one. Their heights take the height base's
// absolute value, so a readout mirrored by a negative tilt is erased and shown whole.
#pragma once

#include "timedisplay/int16_math.h"

namespace dottime {

struct TEdges {
  Int16 left;
  Int16 top;
  Int16 right;
  Int16 bottom;
};

struct TBand {
  Int16 x;
  Int16 y;
  Int16 width;
  Int16 height;
};

// Half-width 230 + 4 |moveSpeed|, half-height 2 |b| + 5, around (xPos, screenHeight / 2).
TEdges ClearingEdges(Int16 xPos, Int16 moveSpeed, Int16 screenHeight, Int16 heightBase);
// Half-width 230 + 2 |moveSpeed|, half-height |b| + 5, around (xPos, screenHeight / 2).
TBand CopiedBand(Int16 xPos, Int16 moveSpeed, Int16 screenHeight, Int16 heightBase);

}  // namespace dottime
