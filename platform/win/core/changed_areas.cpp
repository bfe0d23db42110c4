#include "platform/win/core/changed_areas.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace kelvo::win {

using gdi::detail::Area;

namespace {

// What one more box costs the X server, in the pixels it copies in that time.
constexpr std::int64_t kBoxCostPixels = 2048;

std::int64_t PixelsOf(const Area& a) { return (a.right - a.left) * (a.bottom - a.top); }

display::Box BoxOf(const Area& a) {
  return {static_cast<int>(a.left), static_cast<int>(a.top), static_cast<int>(a.right - a.left),
          static_cast<int>(a.bottom - a.top)};
}

// Rows [top, bottom) that hold every row of either map's ink.
std::pair<std::int64_t, std::int64_t> RowsOfEither(const gdi::InkMap& a, const gdi::InkMap& b) {
  if (a.Top() == a.Bottom()) return {b.Top(), b.Bottom()};
  if (b.Top() == b.Bottom()) return {a.Top(), a.Bottom()};
  return {std::min(a.Top(), b.Top()), std::max(a.Bottom(), b.Bottom())};
}

}  // namespace

std::vector<display::Box> ChangedAreas(const RECT& touched, const gdi::InkMap& before,
                                       const gdi::InkMap& now) {
  const Area bounds = gdi::detail::AreaOf(touched);
  if (bounds.Empty()) return {};
  // A box takes in the next row that holds something while that wastes, in all, at most what
  // one more box costs.
  std::vector<display::Box> areas;
  Area box;
  std::int64_t held = 0;  // the pixels of the box's rows that the spans hold
  const auto [top, bottom] = RowsOfEither(before, now);
  for (std::int64_t y = std::max(top, bounds.top); y < std::min(bottom, bounds.bottom); ++y) {
    const auto [beforeLeft, beforeRight] = before.InkIn(y, bounds.left, bounds.right);
    const auto [nowLeft, nowRight] = now.InkIn(y, bounds.left, bounds.right);
    const Area row{std::min(beforeLeft, nowLeft), y, std::max(beforeRight, nowRight), y + 1};
    if (row.Empty()) continue;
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
