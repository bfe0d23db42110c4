// Boxes as the backend adds up damage: an empty box is one without area.
#pragma once

#include <algorithm>

#include "platform/display/display.h"

namespace kelvo::display::wayland {

inline bool Empty(const Box& b) { return b.width <= 0 || b.height <= 0; }

inline Box Intersection(const Box& a, const Box& b) {
  const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width);
  const int bottom = std::min(a.y + a.height, b.y + b.height);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

// The smallest box holding both.
inline Box Joined(const Box& a, const Box& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width);
  const int bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

inline Box Moved(const Box& b, int dx, int dy) { return {b.x + dx, b.y + dy, b.width, b.height}; }

}  // namespace kelvo::display::wayland
