// The Wayland backend's changed area: its boxes hold every changed pixel and no other, none
// twice, and they stay few.
#include "platform/display/wayland/changed_area.h"

#include <vector>

#include <gtest/gtest.h>

namespace kelvo::display::wayland {
namespace {

constexpr int kSide = 64;  // every case's boxes lie in a square this size

// How many of the boxes hold each pixel of the square.
std::vector<int> Coverage(std::span<const Box> boxes) {
  std::vector<int> count(kSide * kSide, 0);
  for (const Box& b : boxes)
    for (int y = b.y; y < b.y + b.height; ++y)
      for (int x = b.x; x < b.x + b.width; ++x) ++count[y * kSide + x];
  return count;
}

struct UnionCase {
  const char* what;
  std::vector<std::vector<Box>> adds;  // one Add each
  std::size_t boxes;                   // how many the area keeps
};

class Union : public ::testing::TestWithParam<UnionCase> {};

TEST_P(Union, HoldsEveryChangedPixelOnceAndNoOther) {
  ChangedArea area;
  std::vector<Box> all;
  for (const auto& boxes : GetParam().adds) {
    area.Add(boxes);
    all.insert(all.end(), boxes.begin(), boxes.end());
  }
  const std::vector<int> want = Coverage(all), got = Coverage(area.Boxes());
  for (int i = 0; i < kSide * kSide; ++i)
    ASSERT_EQ(got[i], want[i] > 0 ? 1 : 0) << "pixel " << i % kSide << "," << i / kSide;
  EXPECT_EQ(area.Boxes().size(), GetParam().boxes);
}

// Two frames' row bands, the second a row lower and a little to the right, as a drifting
// readout's are.
const std::vector<Box> kBands = {{10, 10, 30, 4}, {8, 14, 20, 3}, {12, 17, 34, 5}};
const std::vector<Box> kBandsMoved = {{11, 11, 30, 4}, {9, 15, 20, 3}, {13, 18, 34, 5}};

INSTANTIATE_TEST_SUITE_P(
    Cases, Union,
    ::testing::Values(UnionCase{"nothing", {{}}, 0}, UnionCase{"an empty box", {{{5, 5, 0, 9}}}, 0},
                      UnionCase{"one box", {{{5, 6, 7, 8}}}, 1},
                      UnionCase{"apart", {{{0, 0, 4, 4}, {10, 0, 4, 4}}}, 2},
                      UnionCase{"side by side, one box", {{{0, 0, 4, 4}}, {{4, 0, 3, 4}}}, 1},
                      UnionCase{"one above the other, one box", {{{2, 0, 4, 4}, {2, 4, 4, 9}}}, 1},
                      UnionCase{"the same twice", {{{3, 3, 9, 9}}, {{3, 3, 9, 9}}}, 1},
                      UnionCase{"one inside the other", {{{0, 0, 20, 20}, {5, 5, 3, 3}}}, 1},
                      UnionCase{"crossing", {{{10, 0, 4, 30}, {0, 10, 30, 4}}}, 3},
                      UnionCase{"two frames of bands", {kBands, kBandsMoved}, 7}),
    [](const auto& info) {
      std::string name;
      for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

TEST(ChangedAreaCap, PastTheMostBoxesIsTheBoxAroundThemAll) {
  ChangedArea area;
  std::vector<Box> dots;  // a diagonal of single pixels, every one a band of its own
  for (int i = 0; i <= static_cast<int>(ChangedArea::kMostBoxes); ++i) dots.push_back({i, i, 1, 1});
  area.Add(std::span<const Box>(dots).first(ChangedArea::kMostBoxes));
  EXPECT_EQ(area.Boxes().size(), ChangedArea::kMostBoxes);
  area.Add(dots.back());
  ASSERT_EQ(area.Boxes().size(), 1u);
  const Box around = area.Boxes()[0];
  const int side = static_cast<int>(ChangedArea::kMostBoxes) + 1;
  EXPECT_EQ(around.x, 0);
  EXPECT_EQ(around.y, 0);
  EXPECT_EQ(around.width, side);
  EXPECT_EQ(around.height, side);
}

}  // namespace
}  // namespace kelvo::display::wayland
