#include "platform/win/core/changed_areas.h"

#include <cstdint>
#include <limits>

namespace kelvo::win {

using gdi::detail::Area;

namespace {

// What one more box costs the X server, in the pixels it copies in that time.
constexpr std::int64_t kBoxCostPixels = 2048;

struct Span {
  std::int64_t left = std::numeric_limits<std::int64_t>::max();
  std::int64_t right = std::numeric_limits<std::int64_t>::min();
};

std::int64_t PixelsOf(const Area& a) { return (a.right - a.left) * (a.bottom - a.top); }

display::Box BoxOf(const Area& a) {
  return {static_cast<int>(a.left), static_cast<int>(a.top), static_cast<int>(a.right - a.left),
          static_cast<int>(a.bottom - a.top)};
}

}  // namespace

std::vector<display::Box> ChangedAreas(const RECT& touched, std::span<const Area> before,
                                       std::span<const Area> now) {
  const Area bounds = gdi::detail::AreaOf(touched);
  if (bounds.Empty()) return {};
  static std::vector<Span> rows;  // per row of `bounds`, the ends of what the boxes hold in it
  rows.assign(static_cast<std::size_t>(bounds.bottom - bounds.top), Span{});
  for (const std::span<const Area> boxes : {before, now})
    for (const Area& box : boxes) {
      const Area part = gdi::detail::Intersect(box, bounds);
      if (part.Empty()) continue;
      for (std::int64_t y = part.top; y < part.bottom; ++y) {
        Span& s = rows[static_cast<std::size_t>(y - bounds.top)];
        s.left = std::min(s.left, part.left);
        s.right = std::max(s.right, part.right);
      }
    }
  // A box takes in the next row that holds something while that wastes, in all, at most what
  // one more box costs.
  std::vector<display::Box> areas;
  Area box;
  std::int64_t held = 0;  // the pixels of the box's rows that the boxes hold
  for (std::int64_t y = bounds.top; y < bounds.bottom; ++y) {
    const Span& s = rows[static_cast<std::size_t>(y - bounds.top)];
    if (s.left >= s.right) continue;
    const Area row{s.left, y, s.right, y + 1};
    const Area grown = gdi::detail::Bounding(box, row);
    if (!box.Empty() && PixelsOf(grown) - held - PixelsOf(row) > kBoxCostPixels) {
      areas.push_back(BoxOf(box));
      box = row;
      held = PixelsOf(row);
      continue;
    }
    box = grown;
    held += PixelsOf(row);
  }
  if (!box.Empty()) areas.push_back(BoxOf(box));
  return areas;
}

}  // namespace kelvo::win
