#include "platform/win/core/changed_areas.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

using kelvo::display::Box;
using kelvo::gdi::detail::Area;
using kelvo::win::ChangedAreas;

constexpr RECT kTouched{10, 20, 410, 320};

// The ink map of a surface of 1024 x 600 whose ink lies in `boxes`.
kelvo::gdi::InkMap MapOf(const std::vector<Area>& boxes) {
  kelvo::gdi::InkMap map(1024, 600);
  for (const Area& box : boxes) map.Mark(Intersect(box, {0, 0, 1024, 600}));
  return map;
}

// Dots of 4 by 4 along a line through the touched area at `slope` rows per column, one every
// `step` columns.
std::vector<Area> DotsAlong(double slope, int step, int shift) {
  std::vector<Area> dots;
  for (int x = 0; x < 400; x += step) {
    const auto left = static_cast<std::int64_t>(10 + x + shift);
    const auto top = static_cast<std::int64_t>(20 + 150 + std::lround((x - 200) * slope));
    dots.push_back({left, top, left + 4, top + 4});
  }
  return dots;
}

struct Coverage {
  std::int64_t missed = 0;   // pixels of a dot inside the touched area in no box
  std::int64_t outside = 0;  // pixels of a box outside the touched area
  std::int64_t pixels = 0;   // of every box
};

Coverage Check(const std::vector<Box>& boxes, const std::vector<std::vector<Area>>& sets) {
  Coverage c;
  const auto inBox = [&](std::int64_t x, std::int64_t y) {
    for (const Box& b : boxes)
      if (x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height) return true;
    return false;
  };
  for (const std::vector<Area>& set : sets)
    for (const Area& dot : set)
      for (std::int64_t y = dot.top; y < dot.bottom; ++y)
        for (std::int64_t x = dot.left; x < dot.right; ++x)
          if (x >= kTouched.left && x < kTouched.right && y >= kTouched.top &&
              y < kTouched.bottom && !inBox(x, y))
            ++c.missed;
  for (const Box& b : boxes) {
    c.pixels += std::int64_t{b.width} * b.height;
    if (b.x < kTouched.left || b.y < kTouched.top || b.x + b.width > kTouched.right ||
        b.y + b.height > kTouched.bottom)
      c.outside += std::int64_t{b.width} * b.height;
  }
  return c;
}

TEST(ChangedAreas, HoldEveryInkedPixelOfTheTouchedAreaInFewBoxes) {
  const struct {
    const char* name;
    std::vector<Area> before;
    std::vector<Area> now;
    std::int64_t mostPixels;  // of the 400 x 300 touched, around a line of dots
    std::size_t mostBoxes;
  } cases[] = {
      {"a level row of dots", DotsAlong(0, 8, 0), DotsAlong(0, 8, 1), 400 * 4, 1},
      {"a tilted row moved", DotsAlong(0.5, 8, 0), DotsAlong(0.5, 8, 2), 15'000, 10},
      {"a steep row", DotsAlong(2.0, 4, 0), DotsAlong(2.0, 4, 1), 12'000, 8},
      {"dots gone", DotsAlong(0.3, 8, 0), {}, 12'000, 8},
      {"ink past the touched area", {{0, 0, 1000, 25}, {400, 300, 500, 400}}, {}, 400 * 5 + 200, 2},
  };
  for (const auto& c : cases) {
    const std::vector<Box> boxes = ChangedAreas(kTouched, MapOf(c.before), MapOf(c.now));
    const Coverage got = Check(boxes, {c.before, c.now});
    EXPECT_EQ(got.missed, 0) << c.name;
    EXPECT_EQ(got.outside, 0) << c.name;
    EXPECT_LE(got.pixels, c.mostPixels) << c.name;
    EXPECT_LE(boxes.size(), c.mostBoxes) << c.name;
  }
}

TEST(ChangedAreas, NoneWhereNoInkIsInTheTouchedArea) {
  EXPECT_TRUE(ChangedAreas(kTouched, MapOf({}), MapOf({})).empty());
  const kelvo::gdi::InkMap away = MapOf({{500, 500, 510, 510}});
  EXPECT_TRUE(ChangedAreas(kTouched, away, away).empty());
  EXPECT_TRUE(ChangedAreas(RECT{}, MapOf(DotsAlong(0, 8, 0)), MapOf({})).empty());
}

}  // namespace
