// The readout's drift reverses near the screen's edges.
#pragma once

#include "timedisplay/frame_constants.h"

namespace dottime {

// Past the right margin while moving right, then past the left margin while moving left, the
// direction turns; both tests are strict and both may fire on a narrow screen.
constexpr Int16 BouncedSpeed(Int16 xPos, Int16 moveSpeed, Int16 screenWidth) {
  if (xPos > Sub(screenWidth, kBounceMargin) && moveSpeed > 0) moveSpeed = Neg(moveSpeed);
  if (xPos < kBounceMargin && moveSpeed < 0) moveSpeed = Neg(moveSpeed);
  return moveSpeed;
}

}  // namespace dottime
