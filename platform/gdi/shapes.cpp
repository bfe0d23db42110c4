// Rectangle, Ellipse and FillRect: the pen outlines inside the box, the brush fills the rest,
// right and bottom edges excluded.
#include <cmath>

#include "platform/gdi/paint.h"

using namespace kelvo::gdi::detail;

namespace {

// The pixels of one row of a shape, target coordinates; the interior is empty when
// innerLeft >= innerRight, and the whole row is then outline.
struct RowSpans {
  std::int64_t outerLeft;
  std::int64_t outerRight;
  std::int64_t innerLeft;
  std::int64_t innerRight;
};

template <class Spans>
void PaintShape(DeviceContext& dc, const Area& box, const ShapeInks& inks, Spans spans) {
  const Area rows = Intersect(box, dc.clip);
  if (rows.Empty()) return;
  const bool oneInk = inks.outlined && inks.filled && inks.pen == inks.brush;
  for (std::int64_t y = rows.top; y < rows.bottom; ++y) {
    const RowSpans s = spans(y);
    if (s.innerLeft >= s.innerRight || oneInk) {
      if (inks.outlined) PaintRow(dc, y, s.outerLeft, s.outerRight, inks.pen);
      continue;
    }
    if (inks.outlined) {
      PaintRow(dc, y, s.outerLeft, s.innerLeft, inks.pen);
      PaintRow(dc, y, s.innerRight, s.outerRight, inks.pen);
    }
    if (inks.filled) PaintRow(dc, y, s.innerLeft, s.innerRight, inks.brush);
  }
}

// The box in target coordinates, its corners put in order.
Area TargetBox(const DeviceContext& dc, int left, int top, int right, int bottom) {
  return {dc.TargetX(std::min(left, right)), dc.TargetY(std::min(top, bottom)),
          dc.TargetX(std::max(left, right)), dc.TargetY(std::max(top, bottom))};
}

void PaintBox(DeviceContext& dc, const Area& box, std::int64_t pen, const ShapeInks& inks) {
  if (inks.filled && (!inks.outlined || inks.pen == inks.brush))
    return PaintArea(dc, Intersect(box, dc.clip), inks.brush);  // one ink all over
  PaintShape(dc, box, inks, [&](std::int64_t y) {
    const bool edgeRow = y < box.top + pen || y >= box.bottom - pen;
    return RowSpans{box.left, box.right, box.left + pen, edgeRow ? box.left : box.right - pen};
  });
}

// Pixels of row y whose centres lie inside the ellipse inscribed in `box` shrunk by `inset`
// on every side: [left, right), empty when left >= right.
std::pair<std::int64_t, std::int64_t> EllipseRow(const Area& box, std::int64_t inset,
                                                 std::int64_t y) {
  const double rx = (static_cast<double>(box.right - box.left) / 2) - static_cast<double>(inset);
  const double ry = (static_cast<double>(box.bottom - box.top) / 2) - static_cast<double>(inset);
  const double cx = static_cast<double>(box.left + box.right) / 2;
  const double cy = static_cast<double>(box.top + box.bottom) / 2;
  const double dy = (static_cast<double>(y) + 0.5 - cy) / ry;
  if (rx <= 0 || ry <= 0 || std::abs(dy) >= 1) return {0, 0};
  const double half = rx * std::sqrt(1 - dy * dy);
  return {static_cast<std::int64_t>(std::ceil(cx - half - 0.5)),
          static_cast<std::int64_t>(std::floor(cx + half - 0.5)) + 1};
}

}  // namespace

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  DeviceContext* context = FindDC(dc);
  if (!context) return FALSE;
  PaintBox(*context, TargetBox(*context, left, top, right, bottom), context->pen->width,
           InksOf(*context));
  return TRUE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  DeviceContext* context = FindDC(dc);
  if (!context) return FALSE;
  const Area box = TargetBox(*context, left, top, right, bottom);
  const std::int64_t pen = context->pen->width;
  PaintShape(*context, box, InksOf(*context), [&](std::int64_t y) {
    const auto [outerLeft, outerRight] = EllipseRow(box, 0, y);
    const auto [innerLeft, innerRight] = EllipseRow(box, pen, y);
    return RowSpans{outerLeft, outerRight, innerLeft, innerRight};
  });
  return TRUE;
}

// Paints with the brush alone, whatever the drawing mode.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  DeviceContext* context = FindDC(dc);
  const Brush* b = Find<Brush>(brush);
  if (!context || !rect || !b) return 0;
  const Area box = Offset(AreaOf(*rect), context->origin.x, context->origin.y);
  PaintBox(*context, box, 0, {{}, CopyInk(b->pixel), false, !b->hollow});
  return 1;
}
