/*
 * Builds the spans and narrows them after black fills; widening is done inline in the header. A
 * span may claim more than the ink really there but must never claim less, so whatever cannot be
 * cut exactly is left as it is.
 */
#include "platform/gdi/ink_map.h"

#include <algorithm>

namespace kelvo::gdi {

using detail::Area;

// Both divisions round up: 5000 rows give 2 rows per span and 2500 spans.
InkMap::InkMap(int width, int height)
    : width_(width),
      height_(height),
      rowsPerSpan_(std::max<std::int64_t>(1, (height + kMaxSpans - 1) / kMaxSpans)),
      spans_(static_cast<std::size_t>((height + rowsPerSpan_ - 1) / rowsPerSpan_)) {}

// Only spans whose rows the area covers whole; of those, the ones it covers across are emptied
// and the ones it covers at one end cut.
void InkMap::Unmark(const Area& area) {
  if (area.Empty()) return;
  ++changes_;
  // The start rounds up and the end down: with 2 rows per span, rows 3 to 8 clear spans 2 and 3
  // only, as row 2 may still hold ink. A fill reaching the last row also covers a shorter last
  // band.
  const std::int64_t first = std::max(top_, (area.top + rowsPerSpan_ - 1) / rowsPerSpan_);
  const std::int64_t last =
      std::min(bottom_, area.bottom >= height_ ? bottom_ : area.bottom / rowsPerSpan_);
  for (std::int64_t i = first; i < last; ++i) {
    Span& s = spans_[static_cast<std::size_t>(i)];
    if (s.Empty() || area.right <= s.left || area.left >= s.right) continue;
    if (area.left <= s.left && area.right >= s.right)
      s = {};
    else if (area.left <= s.left)
      s.left = static_cast<std::int32_t>(area.right);
    else if (area.right >= s.right)
      s.right = static_cast<std::int32_t>(area.left);
  }
  while (top_ < bottom_ && spans_[static_cast<std::size_t>(top_)].Empty()) ++top_;
  while (bottom_ > top_ && spans_[static_cast<std::size_t>(bottom_ - 1)].Empty()) --bottom_;
  // Widen lowers nothing in bottom_, so a stale value would stretch the next range.
  if (top_ == bottom_) top_ = bottom_ = 0;
}

Area InkMap::MarkedBox() const {
  Area box;
  for (std::int64_t i = top_; i < bottom_; ++i) {
    const Span& s = spans_[static_cast<std::size_t>(i)];
    if (!s.Empty())
      box = detail::Bounding(box, {s.left, i * rowsPerSpan_, s.right,
                                   std::min<std::int64_t>((i + 1) * rowsPerSpan_, height_)});
  }
  return box;
}

}  // namespace kelvo::gdi
