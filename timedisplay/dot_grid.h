// The readout's dot grid: 10 rows of 40 dots, stored row by row (row r, column k at r * 40 + k),
// 1 lit and 0 dark, holding HH:MM:SS as six glyphs and two colons.
#pragma once

#include <array>
#include <cstdint>

namespace dottime {

constexpr int kGridRows = 10;
constexpr int kGridColumns = 40;
constexpr int kGridCells = kGridRows * kGridColumns;

using TDotGrid = std::array<std::uint8_t, kGridCells>;

// Writes the 36 digit columns in every row and lights the 8 colon dots; no other cell changes.
// Fields are hours 0 to 23, minutes and seconds 0 to 59 (60 for a leap second); values outside
// 0 to 99 are brought to the nearest end so that every digit has a glyph.
void WriteTimeToGrid(TDotGrid& grid, int hours, int minutes, int seconds);

}  // namespace dottime
