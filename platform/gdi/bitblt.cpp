// Block transfers, clipped on both sides, in memmove order when source and destination share
// their pixels. A copy from a bitmap into other pixels skips what is black on both sides and
// writes only the pixels that differ, so that only they count as touched; a copy that the
// destination holds still is no work.
#include <cstring>
#include <functional>

#include "platform/gdi/paint.h"

using namespace kelvo;
using namespace kelvo::gdi::detail;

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

// A row apart from its source's pixels, as a sprite's mostly is: the compiler need not check.
template <class Op>
void CombineApart(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, std::size_t n,
                  Op op) {
  for (std::size_t j = 0; j < n; ++j) d[j] = op(d[j], s[j]);
}

template <class Op>
void CombineRows(const Rows& r, Op op) {
  std::uint32_t* d = r.dest;
  const std::uint32_t* s = r.source;
  const std::less<const std::uint32_t*> before;
  for (std::int64_t i = 0; i < r.count; ++i, d += r.destStep, s += r.sourceStep) {
    if (!before(d, s + r.width) || !before(s, d + r.width))
      CombineApart(d, s, r.width, op);
    else if (r.rightToLeft)
      for (std::size_t j = r.width; j-- > 0;) d[j] = op(d[j], s[j]);
    else
      for (std::size_t j = 0; j < r.width; ++j) d[j] = op(d[j], s[j]);
  }
}

// Whether kBlock pixels from a and b are alike, in a form that vectorises.
constexpr std::size_t kBlock = 8;
bool SameBlock(const std::uint32_t* a, const std::uint32_t* b) {
  std::uint64_t x[kBlock / 2];
  std::uint64_t y[kBlock / 2];
  std::memcpy(x, a, sizeof x);
  std::memcpy(y, b, sizeof y);
  std::uint64_t differ = 0;
  for (std::size_t i = 0; i < kBlock / 2; ++i) differ |= x[i] ^ y[i];
  return differ == 0;
}

// Offsets [first, last) of the pixels in which two rows of n differ; first == last when none.
std::pair<std::size_t, std::size_t> Differences(const std::uint32_t* a, const std::uint32_t* b,
                                                std::size_t n) {
  if (std::memcmp(a, b, n * sizeof *a) == 0) return {n, n};  // the library's widest compare
  std::size_t first = 0;
  while (first + kBlock <= n && SameBlock(a + first, b + first)) first += kBlock;
  while (first < n && a[first] == b[first]) ++first;
  std::size_t last = n;
  while (last >= first + kBlock && SameBlock(a + last - kBlock, b + last - kBlock)) last -= kBlock;
  while (last > first && a[last - 1] == b[last - 1]) --last;
  return {first, last};
}

// Columns [left, right) of row y of `area` that may hold ink in `ink`, which lies at `shift`
// from the area.
std::pair<std::int64_t, std::int64_t> InkOfRow(const kelvo::gdi::InkMap& ink, std::int64_t y,
                                               const Area& area, std::int64_t shiftX,
                                               std::int64_t shiftY) {
  const auto [left, right] = ink.InkIn(y + shiftY, area.left + shiftX, area.right + shiftX);
  return {left - shiftX, right - shiftX};
}

// SRCCOPY from a bitmap, whose ink map is known, into other pixels: per row, only the pixels
// between the ends of either side's span in it are compared, and those that differ copied.
void CopyChanged(DeviceContext& d, const DeviceContext& s, const Area& area, std::int64_t shiftX,
                 std::int64_t shiftY) {
  const kelvo::gdi::InkMap::Copy copy{s.bitmap ? s.bitmap->storage.journal.Version() : 0, area,
                                      shiftX, shiftY};
  if (d.ink && d.ink->Holds(copy)) return;
  for (std::int64_t y = area.top; y < area.bottom; ++y) {
    const auto [sourceLeft, sourceRight] = InkOfRow(*s.ink, y, area, shiftX, shiftY);
    const auto [destLeft, destRight] =
        d.ink ? d.ink->InkIn(y, area.left, area.right) : std::pair{area.left, area.right};
    const std::int64_t left = std::min(sourceLeft, destLeft);
    const std::int64_t right = std::max(sourceRight, destRight);
    if (left >= right) continue;
    std::uint32_t* to = d.PixelAt(left, y);
    const std::uint32_t* from = s.PixelAt(left + shiftX, y + shiftY);
    const auto [first, last] = Differences(to, from, static_cast<std::size_t>(right - left));
    if (first == last) continue;
    std::memcpy(to + first, from + first, (last - first) * sizeof *to);
    d.touched = Bounding(d.touched, {left + static_cast<std::int64_t>(first), y,
                                     left + static_cast<std::int64_t>(last), y + 1});
  }
  if (!d.ink) return;
  d.ink->Unmark(area);
  for (std::int64_t y = std::max(area.top, s.ink->Top() - shiftY);
       y < std::min(area.bottom, s.ink->Bottom() - shiftY); ++y) {
    const auto [left, right] = InkOfRow(*s.ink, y, area, shiftX, shiftY);
    d.ink->Mark({left, y, right, y + 1});
  }
  d.ink->NoteCopy(copy);
}

}  // namespace

namespace kelvo::gdi::detail {

void TransferRows(DeviceContext& d, const DeviceContext& s, const Area& area, std::int64_t shiftX,
                  std::int64_t shiftY, DWORD rop, std::uint32_t brush) {
  d.Touch(area);
  const Rows rows = RowsOf(d, s, area, shiftX, shiftY);
  switch (rop) {
    case SRCCOPY: CopyRows(rows); break;
    case SRCPAINT: CombineRows(rows, std::bit_or<std::uint32_t>{}); break;
    case SRCAND: CombineRows(rows, std::bit_and<std::uint32_t>{}); break;
    default: CombineRows(rows, BlendOf((rop >> 16) & 0xFF, brush));
  }
}

}  // namespace kelvo::gdi::detail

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

  const std::uint32_t brush = d->brush->hollow ? 0 : d->brush->pixel;
  if (!s) {
    PaintArea(*d, area, InkOf(BlendOf(table, brush)));
    return TRUE;
  }
  const bool samePixels = s->target.pixels == d->target.pixels;
  if (samePixels && d->bitmap) {
    if (Record(d->bitmap->storage, {area, rop, brush, shiftX, shiftY}))
      TransferRows(*d, *s, area, shiftX, shiftY, rop, brush);
    return TRUE;
  }
  Settle(*s);
  SettleForWriting(*d);
  if (rop == SRCCOPY && s->ink && !samePixels)
    CopyChanged(*d, *s, area, shiftX, shiftY);
  else
    TransferRows(*d, *s, area, shiftX, shiftY, rop, brush);
  return TRUE;
}
