// A rectangle of the window system (right and bottom excluded) as the display's box.
#pragma once

#include "platform/display/display.h"
#include "platform/windef/windef.h"

namespace kelvo::display {

inline Box BoxOf(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

}  // namespace kelvo::display
