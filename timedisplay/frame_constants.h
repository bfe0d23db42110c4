// The fixed numbers of the time display's frame.
#pragma once

#include <windows.h>

#include "timedisplay/int16_math.h"

namespace dottime {

constexpr Int16 kInitialXPos = 320;  // whatever the screen's width

// Degrees become radians as x 3.1416 / 180, with 3.1416 as written.
constexpr double kPi = 3.1416;
constexpr double kHalfTurnDegrees = 180;

constexpr double kTrigScale = 100;  // cosine and sine in hundredths
constexpr Int16 kTiltScale = 100;   // the tilt factor is in hundredths
constexpr Int16 kDotPitch = 10;     // pixels between neighbouring dots, as a divisor

// The readout's turning centre is grid row 5, column 20.
constexpr int kCentreRow = 5;
constexpr int kCentreColumn = 20;

// A lit dot is this sprite, drawn in the off-screen bitmap's top-left corner.
constexpr int kSpriteSize = 8;
constexpr Int16 kSpriteOffset = 4;  // up and left of the projected point
constexpr COLORREF kSpriteFill = RGB(255, 255, 100);
constexpr COLORREF kSpriteOutline = RGB(200, 200, 200);
constexpr COLORREF kDarkDot = RGB(80, 80, 80);

constexpr Int16 kBounceMargin = 210;  // from the left and from the right screen edge

// Every drawn pixel lies within 210 pixels of the centre (206 for the dots, 4 for the sprite);
// the tilt factor scales that to the height base.
constexpr Int16 kReadoutReach = 210;
// The clearing rectangle and the band, as half-widths and half-heights around the readout.
constexpr Int16 kClearHalfWidth = 230;
constexpr Int16 kClearSpeedFactor = 4;
constexpr Int16 kClearHeightFactor = 2;
constexpr Int16 kBandHalfWidth = 230;
constexpr Int16 kBandSpeedFactor = 2;
constexpr Int16 kBandHeightFactor = 1;
constexpr Int16 kHalfHeightMargin = 5;

}  // namespace dottime
