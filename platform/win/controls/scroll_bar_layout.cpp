// The scroll bar's geometry: arrows, shaft and thumb, what lies under a point, how near a drag is.
#include <algorithm>
#include <cstdint>

#include "platform/win/controls/scroll_bar.h"

namespace kelvo::win {

ScrollLayout LayoutScrollBar(int width, int height, int minimum, int maximum, int position) {
  ScrollLayout l;
  l.width = std::max(width, 0);
  l.height = std::max(height, 0);
  // Capped at half the width so that the arrows never overlap. A bar of 100 by 16 has arrows of
  // 16, a shaft from 16 to 84 and a travel of 52; one of 20 by 16 has arrows of 10 and no room for
  // a thumb.
  l.arrow = std::min(l.height, l.width / 2);
  l.shaftLeft = l.arrow;
  l.shaftRight = l.width - l.arrow;
  l.hasThumb = maximum > minimum && l.arrow > 0 && l.Travel() >= 0;
  if (l.hasThumb) {
    // 64 bits, as the range and the product can both exceed an int. Position 50 of 0 to 100 with a
    // travel of 52 gives 26, so the thumb starts at 42.
    const std::int64_t offset = std::int64_t{std::clamp(position, minimum, maximum) - minimum} *
                                l.Travel() / (std::int64_t{maximum} - minimum);
    l.thumbLeft = l.shaftLeft + static_cast<int>(offset);
  }
  return l;
}

ScrollPart HitTest(const ScrollLayout& l, int x) {
  if (x < 0 || x >= l.width) return ScrollPart::None;
  if (x < l.shaftLeft) return ScrollPart::LineUp;
  if (x >= l.shaftRight) return ScrollPart::LineDown;
  if (!l.hasThumb) return ScrollPart::None;
  if (x < l.thumbLeft) return ScrollPart::PageUp;
  if (x >= l.thumbLeft + l.arrow) return ScrollPart::PageDown;
  return ScrollPart::Thumb;
}

int PositionAt(const ScrollLayout& l, int minimum, int maximum, int thumbLeft) {
  const int travel = l.Travel();
  // With no travel the thumb has one place for all positions, and the division below would be by
  // zero.
  if (travel <= 0) return minimum;
  const std::int64_t offset = std::clamp(thumbLeft - l.shaftLeft, 0, travel);
  // Half the travel is added to round to the nearest: an offset of 26 gives (2600 + 26) / 52 = 50.
  return minimum +
         static_cast<int>((offset * (std::int64_t{maximum} - minimum) + travel / 2) / travel);
}

bool FollowsDrag(const ScrollLayout& l, int x, int y) {
  const int along = 3 * l.arrow;
  const int across = 2 * l.height;
  return x >= -along && x < l.width + along && y >= -across && y < l.height + across;
}

ScrollLayout ScrollBarState::Layout(HWND window) const {
  RECT r;
  GetClientRect(window, &r);
  return LayoutScrollBar(r.right, r.bottom, minimum, maximum, position);
}

}  // namespace kelvo::win
