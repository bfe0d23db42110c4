// The current position and lines from it.
#include "platform/gdi/line_raster.h"
#include "platform/gdi/paint.h"

using namespace kelvo::gdi::detail;

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous) {
  DeviceContext* context = FindDC(dc);
  if (!context) return FALSE;
  if (previous) *previous = context->position;
  context->position = {x, y};
  return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
  DeviceContext* context = FindDC(dc);
  if (!context) return FALSE;
  const ShapeInks inks = InksOf(*context);
  // The end point is left out: from (0, 0) to (5, 0) the pixels 0 to 4 are painted, and the next
  // line starts with pixel 5. Joints are thus not painted twice, which would show in an inverting
  // mode.
  const POINT from = context->position;
  if (inks.outlined)
    PaintLine(*context, context->TargetX(from.x), context->TargetY(from.y), context->TargetX(x),
              context->TargetY(y), inks.pen);
  // The position moves even when a null pen draws nothing.
  context->position = {x, y};
  return TRUE;
}
