// The few boxes to present of what drawing touched on a surface. A pixel that changed since the
// last present was not black then or is not black now, so it lies in the surface's ink boxes of
// then or of now: only those parts of the touched area are presented, in boxes of whole rows
// around what the rows hold, since one more box costs the screen less than copying many pixels
// that did not change.
#pragma once

#include <span>
#include <vector>

#include "platform/display/display.h"
#include "platform/gdi/area.h"
#include "platform/windef/windef.h"

namespace kelvo::win {

// Boxes inside `touched` holding every pixel of it that lies in a box of `before` or of `now`;
// none when no such pixel is.
std::vector<display::Box> ChangedAreas(const RECT& touched,
                                       std::span<const gdi::detail::Area> before,
                                       std::span<const gdi::detail::Area> now);

}  // namespace kelvo::win
