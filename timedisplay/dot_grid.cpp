#include "timedisplay/dot_grid.h"

#include <algorithm>
#include <cstring>

#include "timedisplay/digit_glyphs.h"
#include "timedisplay/int16_math.h"

namespace dottime {

namespace {

// First grid column of each digit: hour tens and units, minutes, seconds.
constexpr int kDigitSlots[] = {0, 6, 14, 20, 28, 34};
constexpr int kColonColumns[] = {13, 27};
constexpr int kColonRows[] = {2, 3, 6, 7};

// Tens and units by signed 16-bit division; the field is kept where two digits can show it.
void Split(int field, int* digits) {
  const Int16 value = Wrap16(std::clamp(field, 0, 99));
  digits[0] = Div(value, 10);
  digits[1] = value % 10;
}

}  // namespace

void WriteTimeToGrid(TDotGrid& grid, int hours, int minutes, int seconds) {
  int digits[std::size(kDigitSlots)];
  Split(hours, &digits[0]);
  Split(minutes, &digits[2]);
  Split(seconds, &digits[4]);
  for (int row = 0; row < kGridRows; ++row)
    for (std::size_t slot = 0; slot < std::size(kDigitSlots); ++slot)
      std::memcpy(
          &grid[static_cast<std::size_t>(row * kGridColumns + kDigitSlots[slot])],
          &DigitGlyphs[static_cast<std::size_t>(digits[slot] * kGlyphSize + row * kGlyphColumns)],
          kGlyphColumns);
  for (int column : kColonColumns)
    for (int row : kColonRows) grid[static_cast<std::size_t>(row * kGridColumns + column)] = 1;
}

}  // namespace dottime
