// Writing ink into a context's target, clipped to its clip and recorded as touched. An ink that
// leaves black pixels black writes only where the row may hold ink.
#pragma once

#include "platform/gdi/gdi_state.h"
#include "platform/gdi/pixel_ops.h"

namespace kelvo::gdi::detail {

// [x0, x1) of target row y, which must lie inside the clip's rows.
inline void PaintRow(DeviceContext& dc, std::int64_t y, std::int64_t x0, std::int64_t x1, Ink ink) {
  x0 = std::max(x0, dc.clip.left);
  x1 = std::min(x1, dc.clip.right);
  if (x0 >= x1) return;
  if (!dc.ink || ink.whereClear != 0) {
    ApplyInk(dc.PixelAt(x0, y), static_cast<std::size_t>(x1 - x0), ink);
    dc.Touch({x0, y, x1, y + 1});
    return;
  }
  const gdi::InkMap::Span span = dc.ink->Row(y);
  const std::int64_t from = std::max<std::int64_t>(x0, span.left);
  const std::int64_t to = std::min<std::int64_t>(x1, span.right);
  if (from < to) {
    ApplyInk(dc.PixelAt(from, y), static_cast<std::size_t>(to - from), ink);
    dc.touched = Bounding(dc.touched, {from, y, to, y + 1});
  }
  if (ink.whereSet == 0) dc.ink->Unmark({x0, y, x1, y + 1});
}

inline void PaintPixel(DeviceContext& dc, std::int64_t x, std::int64_t y, Ink ink) {
  if (y < dc.clip.top || y >= dc.clip.bottom) return;
  PaintRow(dc, y, x, x + 1, ink);
}

// The ink of the context's pen or brush in its drawing mode; null when it draws nothing.
struct ShapeInks {
  Ink pen;
  Ink brush;
  bool outlined;
  bool filled;
};

inline ShapeInks InksOf(const DeviceContext& dc) {
  return {InkOf(dc.rop2, dc.pen->pixel), InkOf(dc.rop2, dc.brush->pixel), dc.pen->width > 0,
          !dc.brush->hollow};
}

}  // namespace kelvo::gdi::detail
