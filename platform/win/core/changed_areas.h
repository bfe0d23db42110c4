// The few boxes to present of what drawing touched on a surface. A pixel that changed since the
// last present was not black then or is not black now, so it lies in the surface's ink spans of
// then or of now: only those parts of the touched area are presented, in boxes of whole rows
// around what the rows hold, since one more box costs the screen less than copying many pixels
// that did not change.
#pragma once

#include <vector>

#include "platform/display/display.h"
#include "platform/gdi/ink_map.h"
#include "platform/windef/windef.h"

namespace kelvo::win {

// Boxes inside `touched` holding every pixel of it that lies in a span of `before` or of `now`
// (maps of the same surface); none when no such pixel is.
std::vector<display::Box> ChangedAreas(const RECT& touched, const gdi::InkMap& before,
                                       const gdi::InkMap& now);

}  // namespace kelvo::win
