/*
 * Turns a drawn picture of the digits into the byte table from which the grid copies its glyph
 * rows. The picture has the digits side by side, while the table holds one whole digit after
 * another, so the conversion reorders the dots. Checking and converting both happen during
 * compilation, so a misdrawn row stops the build.
 */
#include "timedisplay/digit_glyphs.h"

#include <string_view>

namespace dottime {

namespace {

// Row by row, the digits 0 to 9 side by side, one blank between them; '#' is lit.
constexpr std::string_view kPicture[kGlyphRows] = {
    "...... ...... ...... ...... ...... ...... ...... ...... ...... ......",
    "..###. ...#.. ..###. ..###. ....#. .##### ..###. .##### ..###. ..###.",
    ".#...# ..##.. .#...# .#...# ...##. .#.... .#...# .#...# .#...# .#...#",
    ".#...# ...#.. .....# .#...# ..#.#. .#.... .#.... .....# .#...# .#...#",
    ".#...# ...#.. .....# ...##. .#..#. .####. .####. ....#. ..###. .#...#",
    ".#...# ...#.. ...##. .....# .#..#. .#...# .#...# ....#. .#...# ..####",
    ".#...# ...#.. ..#... .#...# .##### .....# .#...# ...#.. .#...# .....#",
    ".#...# ...#.. .#.... .#...# ....#. .#...# .#...# ...#.. .#...# .#...#",
    "..###. ..###. .##### ..###. ....#. ..###. ..###. ..#... ..###. ..###.",
    "...... ...... ...... ...... ...... ...... ...... ...... ...... ......",
};

// Six dots and the blank make 7, so digit 3 starts at character 21 of a row.
constexpr std::size_t kCellPitch = kGlyphColumns + 1;

constexpr bool WellFormed() {
  for (std::string_view row : kPicture) {
    // 10 * 7 - 1 = 69 characters, as no blank follows the last digit.
    if (row.size() != kDigitCount * kCellPitch - 1) return false;
    for (std::size_t i = 0; i < row.size(); ++i) {
      const bool gap = i % kCellPitch == kGlyphColumns;
      if (gap ? row[i] != ' ' : row[i] != '#' && row[i] != '.') return false;
    }
  }
  return true;
}
static_assert(WellFormed());

// Digit 2, row 1, column 3 goes to byte 2 * 60 + 6 + 3 = 129, read from character 2 * 7 + 3 = 17
// of picture row 1.
constexpr std::array<std::uint8_t, kDigitCount * kGlyphSize> FromPicture() {
  std::array<std::uint8_t, kDigitCount * kGlyphSize> glyphs{};
  for (int digit = 0; digit < kDigitCount; ++digit)
    for (int row = 0; row < kGlyphRows; ++row)
      for (int column = 0; column < kGlyphColumns; ++column)
        glyphs[static_cast<std::size_t>(digit * kGlyphSize + row * kGlyphColumns + column)] =
            kPicture[row][static_cast<std::size_t>(digit) * kCellPitch +
                          static_cast<std::size_t>(column)] == '#';
  return glyphs;
}

}  // namespace

// With constinit the table is ready before any dynamic initialiser runs.
constinit const std::array<std::uint8_t, kDigitCount* kGlyphSize> DigitGlyphs = FromPicture();

}  // namespace dottime
