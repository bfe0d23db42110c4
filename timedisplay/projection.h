// How the readout is seen: the tilt of its plane, its turn, and where each grid cell lands
// relative to the turning centre.
#pragma once

#include "timedisplay/int16_math.h"

namespace dottime {

// t = trunc(cos(angle / 180 * 3.1416) * 100), from -100 to 100.
Int16 TiltFactor(Int16 angle);
// b = (t * 210) / 100: how far the readout reaches above and below its centre, sign included.
Int16 HeightBase(Int16 tilt);

// turnAngle + rotateSpeed * 3.1416 / 180, in this order; never brought back into one turn.
double NextTurnAngle(double turnAngle, Int16 rotateSpeed);

struct TTurn {
  Int16 cf;  // trunc(cos * 100)
  Int16 sf;  // trunc(sin * 100)
};
TTurn TurnOf(double turnAngle);

// Offset of a cell's projected point from the turning centre.
struct TOffset {
  Int16 u;
  Int16 w;
};
// u = (j cf + i sf) / 10, v = (i cf - j sf) / 10, w = (v t) / 100, each division truncating,
// with i = row - 5 and j = column - 20.
TOffset Project(int row, int column, TTurn turn, Int16 tilt);

}  // namespace dottime
