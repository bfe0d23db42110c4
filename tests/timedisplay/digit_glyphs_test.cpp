/*
 * Checks the table of digit glyphs in three ways: by the number of lit dots in each digit, by the
 * range of its values and its blank edges, and by comparing one digit with a drawing.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "timedisplay/digit_glyphs.h"

namespace {

using namespace dottime;

// Digits follow one another in blocks of kGlyphSize, each stored row by row.
std::uint8_t At(int digit, int row, int column) {
  return DigitGlyphs[static_cast<std::size_t>(digit * kGlyphSize + row * kGlyphColumns + column)];
}

TEST(DigitGlyphs, EachDigitHasItsNumberOfLitDots) {
  constexpr int kLit[kDigitCount] = {18, 11, 16, 17, 16, 19, 19, 13, 19, 19};
  for (int digit = 0; digit < kDigitCount; ++digit) {
    const auto first = DigitGlyphs.begin() + digit * kGlyphSize;
    EXPECT_EQ(std::accumulate(first, first + kGlyphSize, 0), kLit[digit]) << "digit " << digit;
  }
}

TEST(DigitGlyphs, HoldOnlyZeroAndOneWithBlankEdges) {
  for (std::uint8_t dot : DigitGlyphs) EXPECT_LE(dot, 1);
  for (int digit = 0; digit < kDigitCount; ++digit) {
    for (int column = 0; column < kGlyphColumns; ++column) {
      EXPECT_EQ(At(digit, 0, column), 0) << digit;
      EXPECT_EQ(At(digit, kGlyphRows - 1, column), 0) << digit;
    }
    // The right column may be lit, as in the seven, so column 0 alone keeps neighbouring digits
    // apart.
    for (int row = 0; row < kGlyphRows; ++row) EXPECT_EQ(At(digit, row, 0), 0) << digit;
  }
}

TEST(DigitGlyphs, SevenReadsAsDrawn) {
  // The drawing has 5 + 2 + 6 x 1 = 13 dots, the count expected for 7 above.
  const char* const kSeven[kGlyphRows] = {"......", ".#####", ".#...#", ".....#", "....#.",
                                          "....#.", "...#..", "...#..", "..#...", "......"};
  for (int row = 0; row < kGlyphRows; ++row)
    for (int column = 0; column < kGlyphColumns; ++column)
      EXPECT_EQ(At(7, row, column), kSeven[row][column] == '#') << row << "," << column;
}

}  // namespace
