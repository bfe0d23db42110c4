// Boxes as the backend adds up damage and paints its own pictures: an empty box is one without
// area.
#pragma once

#include <algorithm>
#include <cstdint>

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

// Paints the part of `box` inside `target` in one colour.
inline void Fill(const PixelBuffer& target, const Box& box, std::uint32_t rgb) {
  const Box inside = Intersection(box, {0, 0, target.width, target.height});
  for (int y = inside.y; y < inside.y + inside.height; ++y) {
    std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride;
    std::fill(row + inside.x, row + inside.x + inside.width, rgb);
  }
}

// Lines one pixel wide along the top and left, and along the bottom and right.
inline void Edges(const PixelBuffer& target, const Box& b, std::uint32_t topLeft,
                  std::uint32_t bottomRight) {
  Fill(target, {b.x, b.y, b.width, 1}, topLeft);
  Fill(target, {b.x, b.y, 1, b.height}, topLeft);
  Fill(target, {b.x, b.y + b.height - 1, b.width, 1}, bottomRight);
  Fill(target, {b.x + b.width - 1, b.y, 1, b.height}, bottomRight);
}

}  // namespace kelvo::display::wayland
