// Rectangles in 64-bit coordinates, so that offsets and sizes near the ends of int never wrap.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/windef/windef.h"

namespace kelvo::gdi::detail {

// Right and bottom edges excluded.
struct Area {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;

  bool Empty() const { return left >= right || top >= bottom; }
  bool operator==(const Area&) const = default;
};

inline Area Intersect(const Area& a, const Area& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// The bounding box of both; an empty one adds nothing.
inline Area Bounding(const Area& a, const Area& b) {
  if (a.Empty()) return b.Empty() ? Area{} : b;
  if (b.Empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

inline Area Offset(const Area& a, std::int64_t dx, std::int64_t dy) {
  return {a.left + dx, a.top + dy, a.right + dx, a.bottom + dy};
}

inline Area AreaOf(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// For areas already clipped to a pixel buffer, whose coordinates fit an int.
inline RECT RectOf(const Area& a) {
  if (a.Empty()) return {};
  return {static_cast<int>(a.left), static_cast<int>(a.top), static_cast<int>(a.right),
          static_cast<int>(a.bottom)};
}

}  // namespace kelvo::gdi::detail
