#include "platform/gdi/ink_map.h"

#include <algorithm>

namespace kelvo::gdi {

using detail::Area;

InkMap::InkMap(int width, int height)
    : width_(width), height_(height), rows_(static_cast<std::size_t>(std::max(height, 0))) {}

void InkMap::Clear() {
  std::fill(rows_.begin() + top_, rows_.begin() + bottom_, Span{});
  top_ = bottom_ = 0;
}

void InkMap::Mark(const Area& area) {
  if (area.Empty() || rows_.empty()) return;
  const auto left = static_cast<std::int32_t>(area.left);
  const auto right = static_cast<std::int32_t>(area.right);
  for (std::int64_t y = area.top; y < area.bottom; ++y) {
    Span& s = rows_[static_cast<std::size_t>(y)];
    s = s.Empty() ? Span{left, right} : Span{std::min(s.left, left), std::max(s.right, right)};
  }
  if (top_ >= bottom_) {
    top_ = area.top;
    bottom_ = area.bottom;
  } else {
    top_ = std::min(top_, area.top);
    bottom_ = std::max(bottom_, area.bottom);
  }
}

void InkMap::Unmark(const Area& area) {
  if (area.left >= area.right) return;
  const std::int64_t first = std::max(area.top, top_);
  const std::int64_t end = std::min(area.bottom, bottom_);
  for (std::int64_t y = first; y < end; ++y) {
    Span& s = rows_[static_cast<std::size_t>(y)];
    const bool coversLeft = area.left <= s.left;
    const bool coversRight = area.right >= s.right;
    if (coversLeft && coversRight)
      s = {};
    else if (coversLeft && area.right > s.left)
      s.left = static_cast<std::int32_t>(area.right);
    else if (coversRight && area.left < s.right)
      s.right = static_cast<std::int32_t>(area.left);
  }
  while (top_ < bottom_ && rows_[static_cast<std::size_t>(top_)].Empty()) ++top_;
  while (bottom_ > top_ && rows_[static_cast<std::size_t>(bottom_ - 1)].Empty()) --bottom_;
  if (top_ == bottom_) top_ = bottom_ = 0;
}

Area InkMap::MarkedBox() const {
  Area box;
  for (std::int64_t y = top_; y < bottom_; ++y) {
    const Span& s = rows_[static_cast<std::size_t>(y)];
    if (!s.Empty()) box = detail::Bounding(box, {s.left, y, s.right, y + 1});
  }
  return box;
}

}  // namespace kelvo::gdi
