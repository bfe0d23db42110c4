/*
 * Computes the cleared and the copied area from one shared half-extent, centred on xPos and the
 * screen's middle row; both widen with speed in either direction.
 */
#include "timedisplay/readout_area.h"

#include "timedisplay/frame_constants.h"

namespace dottime {

namespace {

struct THalfExtent {
  Int16 width;
  Int16 height;
};

THalfExtent HalfExtent(Int16 halfWidth, Int16 speedFactor, Int16 moveSpeed, Int16 heightFactor,
                       Int16 heightBase) {
  return {Add(halfWidth, Mul(speedFactor, Abs(moveSpeed))),
          Add(Mul(heightFactor, Abs(heightBase)), kHalfHeightMargin)};
}

Int16 MiddleRow(Int16 screenHeight) { return Div(screenHeight, 2); }

}  // namespace

TEdges ClearingEdges(Int16 xPos, Int16 moveSpeed, Int16 screenHeight, Int16 heightBase) {
  // For moveSpeed -5 and heightBase -105 this is 230 + 20 = 250 wide and 210 + 5 = 215 high.
  const THalfExtent half =
      HalfExtent(kClearHalfWidth, kClearSpeedFactor, moveSpeed, kClearHeightFactor, heightBase);
  const Int16 middle = MiddleRow(screenHeight);
  return {Sub(xPos, half.width), Sub(middle, half.height), Add(xPos, half.width),
          Add(middle, half.height)};
}

TBand CopiedBand(Int16 xPos, Int16 moveSpeed, Int16 screenHeight, Int16 heightBase) {
  const THalfExtent half =
      HalfExtent(kBandHalfWidth, kBandSpeedFactor, moveSpeed, kBandHeightFactor, heightBase);
  // A corner and a size, not four edges: xPos 320, speed 5, screen height 1080 and base 105 give
  // 80, 430, 480 and 220.
  return {Sub(xPos, half.width), Sub(MiddleRow(screenHeight), half.height), Mul(2, half.width),
          Mul(2, half.height)};
}

}  // namespace dottime
