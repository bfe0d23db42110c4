// The ten digits of the readout: 10 rows of 6 dots each, 1 lit and 0 dark. The byte of digit d,
// row r and column k is at d * 60 + r * 6 + k. Row 0, row 9 and column 0 are dark in every glyph.
#pragma once

#include <array>
#include <cstdint>

namespace dottime {

constexpr int kGlyphRows = 10;
constexpr int kGlyphColumns = 6;
constexpr int kDigitCount = 10;
constexpr int kGlyphSize = kGlyphRows * kGlyphColumns;

extern const std::array<std::uint8_t, kDigitCount * kGlyphSize> DigitGlyphs;

}  // namespace dottime
