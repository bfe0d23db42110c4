/*
 * Checks how WriteTimeToGrid lays out a time as dots in a grid of 10 rows by 40 columns. GridAt
 * writes one time into a zeroed grid, which the tests compare as a picture, cell by cell, or by
 * the number of lit dots that Lit adds up. Two tests write into a grid that already holds
 * something, because a zeroed one would hide cells that are left stale or never written.
 */
#include <gtest/gtest.h>

#include <iomanip>
#include <numeric>
#include <string>
#include <vector>

#include "timedisplay/dot_grid.h"

namespace {

using namespace dottime;

int Lit(const TDotGrid& grid) { return std::accumulate(grid.begin(), grid.end(), 0); }

std::vector<std::string> Picture(const TDotGrid& grid) {
  std::vector<std::string> rows;
  for (int r = 0; r < kGridRows; ++r) {
    std::string row;
    for (int k = 0; k < kGridColumns; ++k)
      row += grid[static_cast<std::size_t>(r * kGridColumns + k)] ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TDotGrid GridAt(int h, int m, int s) {
  TDotGrid grid{};
  WriteTimeToGrid(grid, h, m, s);
  return grid;
}

TEST(DotGrid, ShowsTwelveThirtyFourFiftySix) {
  const std::vector<std::string> expected = {
      "........................................", "...#....###.....###.....#....#####..###.",
      "..##...#...#.#.#...#...##..#.#.....#...#", "...#.......#.#.#...#..#.#..#.#.....#....",
      "...#.......#.....##..#..#....####..####.", "...#.....##........#.#..#....#...#.#...#",
      "...#....#....#.#...#.#####.#.....#.#...#", "...#...#.....#.#...#....#..#.#...#.#...#",
      "..###..#####....###.....#.....###...###.", "........................................",
  };
  const TDotGrid grid = GridAt(12, 34, 56);
  EXPECT_EQ(Picture(grid), expected);
  // The digits have 11 + 16 + 17 + 16 + 19 + 19 = 98 dots and the two colons 8.
  EXPECT_EQ(Lit(grid), 106);
}

struct LitCase {
  int h, m, s;
  int lit;
};

// The printed form, such as At123456, also becomes part of the test name, so it has no colons.
// std::setw holds for one value only and is repeated, while the fill character stays set.
void PrintTo(const LitCase& c, std::ostream* os) {
  *os << "At" << std::setfill('0') << std::setw(2) << c.h << std::setw(2) << c.m << std::setw(2)
      << c.s;
}

class LitCount : public ::testing::TestWithParam<LitCase> {};

TEST_P(LitCount, CountsGlyphDotsAndColons) {
  const LitCase& c = GetParam();
  EXPECT_EQ(Lit(GridAt(c.h, c.m, c.s)), c.lit);
}

// Midnight has six zeros of 18 dots and 8 colon dots, 116 in all; 11:11:11 has 6 x 11 + 8 = 74.
INSTANTIATE_TEST_SUITE_P(Times, LitCount,
                         ::testing::Values(LitCase{0, 0, 0, 116}, LitCase{23, 59, 59, 117},
                                           LitCase{11, 11, 11, 74}, LitCase{12, 34, 56, 106}),
                         ::testing::PrintToStringParamName());

TEST(DotGrid, NoTimeOfDayLightsRowZeroRowNineOrColumnZero) {
  for (int t = 0; t < 24 * 3600; ++t) {
    // Second 45296, for instance, splits into 12, 34 and 56.
    const TDotGrid grid = GridAt(t / 3600, t / 60 % 60, t % 60);
    for (int k = 0; k < kGridColumns; ++k) {
      ASSERT_EQ(grid[static_cast<std::size_t>(k)], 0) << t;
      ASSERT_EQ(grid[static_cast<std::size_t>((kGridRows - 1) * kGridColumns + k)], 0) << t;
    }
    for (int r = 0; r < kGridRows; ++r)
      ASSERT_EQ(grid[static_cast<std::size_t>(r * kGridColumns)], 0) << t;
  }
}

TEST(DotGrid, RewritingLeavesNothingOfThePreviousTime) {
  TDotGrid grid{};
  // All six digits change between these two times, so a dot left over in any slot would show.
  WriteTimeToGrid(grid, 9, 59, 59);
  WriteTimeToGrid(grid, 10, 0, 0);
  EXPECT_EQ(grid, GridAt(10, 0, 0));
  WriteTimeToGrid(grid, 10, 0, 0);
  EXPECT_EQ(grid, GridAt(10, 0, 0));
}

// The two gap columns and the unlit cells of the colon columns belong to no slot.
TEST(DotGrid, TouchesOnlyTheDigitSlotsAndTheColonDots) {
  // Written cells hold 0 or 1, so a 7 found afterwards marks a cell that was not written.
  constexpr std::uint8_t kUntouched = 7;
  TDotGrid grid;
  grid.fill(kUntouched);
  WriteTimeToGrid(grid, 0, 0, 0);
  int untouched = 0;
  for (int r = 0; r < kGridRows; ++r) {
    for (int k = 0; k < kGridColumns; ++k) {
      const bool gap = k == 12 || k == 26;
      const bool colonColumn = k == 13 || k == 27;
      const bool colonDot = colonColumn && (r == 2 || r == 3 || r == 6 || r == 7);
      const std::uint8_t cell = grid[static_cast<std::size_t>(r * kGridColumns + k)];
      if (gap || (colonColumn && !colonDot)) {
        EXPECT_EQ(cell, kUntouched) << r << "," << k;
        ++untouched;
      } else {
        EXPECT_LE(cell, 1) << r << "," << k;
        if (colonDot) {
          EXPECT_EQ(cell, 1) << r << "," << k;
        }
      }
    }
  }
  // Two gap columns of 10 cells, and 6 unlit cells in each of the two colon columns: 20 + 12.
  EXPECT_EQ(untouched, 32);
}

TEST(DotGrid, FieldsBeyondTwoDigitsStayInsideTheGlyphs) {
  EXPECT_EQ(Lit(GridAt(0, 0, 60)), 116 - 18 + 19);  // a leap second shows as 60
  // Fields above 99 have to show as 99, and negative ones as 00.
  EXPECT_EQ(GridAt(99, 99, 99), GridAt(123, 1000, 32767));
  EXPECT_EQ(GridAt(0, 0, 0), GridAt(-1, -59, -32768));
}

}  // namespace
