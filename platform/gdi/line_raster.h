#pragma once

#include "platform/gdi/gdi_state.h"
#include "platform/gdi/pixel_ops.h"

namespace kelvo::gdi::detail {

// A 1-pixel line from (x0, y0) to (x1, y1) in target coordinates, the end point left out.
// Only the steps that fall inside the clip are visited, so any coordinates cost at most the
// clip's size.
void PaintLine(DeviceContext& dc, std::int64_t x0, std::int64_t y0, std::int64_t x1,
               std::int64_t y1, Ink ink);

}  // namespace kelvo::gdi::detail
