// Filled and outlined polygons.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi/line_raster.h"
#include "platform/gdi/paint.h"

using namespace kelvo::gdi::detail;

namespace {

// Alternate rule: a pixel is inside when its centre has an odd number of edges to its left.
void FillPolygon(DeviceContext& dc, const POINT* points, int count, Ink ink) {
  // Reading the first point needs a count of at least 1, which Polygon has checked.
  std::int64_t top = points[0].y;
  std::int64_t bottom = points[0].y;
  for (int i = 1; i < count; ++i) {
    top = std::min<std::int64_t>(top, points[i].y);
    bottom = std::max<std::int64_t>(bottom, points[i].y);
  }
  const std::int64_t firstRow = std::max(dc.TargetY(top), dc.clip.top);
  // The row at the lowest vertex is left out, since its centre lies half a pixel below every edge.
  const std::int64_t endRow = std::min(dc.TargetY(bottom), dc.clip.bottom);
  std::vector<double> crossings;
  for (std::int64_t row = firstRow; row < endRow; ++row) {
    // Row centres go back to the points' own coordinates. They end in .5 while vertices are whole
    // numbers, so a centre never falls on a vertex.
    const double centre = static_cast<double>(row - dc.origin.y) + 0.5;
    crossings.clear();
    for (int i = 0; i < count; ++i) {
      const POINT& p = points[i];
      const POINT& q = points[(i + 1) % count];
      // Only edges with ends on opposite sides of the centre count. That drops horizontal edges,
      // so the division below never meets zero, and a closed outline always gives an even number
      // of crossings.
      if ((p.y < centre) == (q.y < centre)) continue;
      crossings.push_back(p.x + (centre - p.y) * (static_cast<double>(q.x) - p.x) /
                                    (static_cast<double>(q.y) - p.y));
    }
    std::sort(crossings.begin(), crossings.end());
    // Crossings 1.2 and 4.5 paint pixels 1 to 3: pixel 4, its centre exactly on the right
    // crossing, is left out.
    for (std::size_t j = 0; j + 1 < crossings.size(); j += 2)
      PaintRow(dc, row, dc.TargetX(static_cast<std::int64_t>(std::ceil(crossings[j] - 0.5))),
               dc.TargetX(static_cast<std::int64_t>(std::ceil(crossings[j + 1] - 0.5))), ink);
  }
}

}  // namespace

BOOL Polygon(HDC dc, const POINT* points, int count) {
  DeviceContext* context = FindDC(dc);
  if (!context || !points || count < 2) return FALSE;
  const ShapeInks inks = InksOf(*context);
  // The fill comes first, so the pen's ink acts on pixels the brush has already changed.
  if (inks.filled) FillPolygon(*context, points, count, inks.brush);
  if (inks.outlined)
    for (int i = 0; i < count; ++i) {
      const POINT& p = points[i];
      const POINT& q = points[(i + 1) % count];
      PaintLine(*context, context->TargetX(p.x), context->TargetY(p.y), context->TargetX(q.x),
                context->TargetY(q.y), inks.pen);
    }
  return TRUE;
}
