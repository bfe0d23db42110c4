// Block transfers, clipped on both sides, in memmove order when source and destination share
// their pixels.
#include <cstring>
#include <functional>

#include "platform/gdi/paint.h"

using namespace gdi::detail;

namespace {

// The rows of a transfer, ordered so that, when source and destination share their pixels,
// nothing is written before it has been read.
struct Rows {
  std::uint32_t* dest;
  const std::uint32_t* source;
  std::ptrdiff_t destStep;
  std::ptrdiff_t sourceStep;
  std::int64_t count;
  std::size_t width;
  bool rightToLeft;
};

// `area` in destination target coordinates, the source lying at `shift` from it.
Rows RowsOf(const DeviceContext& dest, const DeviceContext& source, const Area& area,
            std::int64_t shiftX, std::int64_t shiftY) {
  Rows r{dest.PixelAt(area.left, area.top),
         source.PixelAt(area.left + shiftX, area.top + shiftY),
         dest.target.stride,
         source.target.stride,
         area.bottom - area.top,
         static_cast<std::size_t>(area.right - area.left),
         false};
  const std::less<const std::uint32_t*> before;
  if (before(r.source, r.dest)) {  // the destination lies after the source: last row first
    r.dest += (r.count - 1) * r.destStep;
    r.source += (r.count - 1) * r.sourceStep;
    r.destStep = -r.destStep;
    r.sourceStep = -r.sourceStep;
    r.rightToLeft = before(r.dest, r.source + r.width);  // only within one shared row
  }
  return r;
}

void CopyRows(const Rows& r) {
  std::uint32_t* d = r.dest;
  const std::uint32_t* s = r.source;
  for (std::int64_t i = 0; i < r.count; ++i, d += r.destStep, s += r.sourceStep)
    std::memmove(d, s, r.width * sizeof *d);
}

template <class Op>
void CombineRows(const Rows& r, Op op) {
  std::uint32_t* d = r.dest;
  const std::uint32_t* s = r.source;
  for (std::int64_t i = 0; i < r.count; ++i, d += r.destStep, s += r.sourceStep) {
    if (r.rightToLeft)
      for (std::size_t j = r.width; j-- > 0;) d[j] = op(d[j], s[j]);
    else
      for (std::size_t j = 0; j < r.width; ++j) d[j] = op(d[j], s[j]);
  }
}

}  // namespace

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop) {
  DeviceContext* d = FindDC(dest);
  if (!d) return FALSE;
  const unsigned table = (rop >> 16) & 0xFF;
  const DeviceContext* s = UsesSource(table) ? FindDC(source) : nullptr;
  if (UsesSource(table) && !s) return FALSE;
  if (width <= 0 || height <= 0) return TRUE;

  const std::int64_t left = d->TargetX(x);
  const std::int64_t top = d->TargetY(y);
  Area area = Intersect({left, top, left + width, top + height}, d->clip);
  std::int64_t shiftX = 0;
  std::int64_t shiftY = 0;
  if (s) {
    shiftX = s->TargetX(sx) - left;
    shiftY = s->TargetY(sy) - top;
    area = Intersect(area, Offset(s->clip, -shiftX, -shiftY));
  }
  if (area.Empty()) return TRUE;
  d->Touch(area);

  const auto blend = [&] { return BlendOf(table, d->brush->hollow ? 0 : d->brush->pixel); };
  if (!s) {
    const Ink ink = InkOf(blend());
    for (std::int64_t row = area.top; row < area.bottom; ++row)
      ApplyInk(d->PixelAt(area.left, row), static_cast<std::size_t>(area.right - area.left), ink);
    return TRUE;
  }
  const Rows rows = RowsOf(*d, *s, area, shiftX, shiftY);
  switch (rop) {
    case SRCCOPY:
      CopyRows(rows);
      break;
    case SRCPAINT:
      CombineRows(rows, std::bit_or<std::uint32_t>{});
      break;
    case SRCAND:
      CombineRows(rows, std::bit_and<std::uint32_t>{});
      break;
    default:
      CombineRows(rows, blend());
  }
  return TRUE;
}
