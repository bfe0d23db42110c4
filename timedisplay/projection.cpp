/*
 * Turns angles into factors in whole hundredths, then uses them to rotate and flatten grid cells
 * in 16-bit integer arithmetic.
 */
#include "timedisplay/projection.h"

#include <cmath>

#include "timedisplay/frame_constants.h"

namespace dottime {

namespace {

// In hundredths, truncated toward zero.
Int16 Scaled(double unit) { return Wrap16(static_cast<int>(unit * kTrigScale)); }

}  // namespace

Int16 TiltFactor(Int16 angle) {
  // Truncation and the rounded pi show here: 60 degrees gives 49, not 50.
  return Scaled(std::cos(static_cast<double>(angle) / kHalfTurnDegrees * kPi));
}

Int16 HeightBase(Int16 tilt) { return Div(Mul(tilt, kReadoutReach), kTiltScale); }

double NextTurnAngle(double turnAngle, Int16 rotateSpeed) {
  return rotateSpeed * kPi / kHalfTurnDegrees + turnAngle;
}

TTurn TurnOf(double turnAngle) {
  return {Scaled(std::cos(turnAngle)), Scaled(std::sin(turnAngle))};
}

TOffset Project(int row, int column, TTurn turn, Int16 tilt) {
  const Int16 i = Wrap16(row - kCentreRow);
  const Int16 j = Wrap16(column - kCentreColumn);
  // With cf 100, sf 0 and tilt 50, row 0 and column 30 give u = 1000 / 10 = 100, v = -50 and w =
  // -25.
  const Int16 u = Div(Add(Mul(j, turn.cf), Mul(i, turn.sf)), kDotPitch);
  const Int16 v = Div(Sub(Mul(i, turn.cf), Mul(j, turn.sf)), kDotPitch);
  return {u, Div(Mul(v, tilt), kTiltScale)};
}

}  // namespace dottime
