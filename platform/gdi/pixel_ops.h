// Colours and raster operations on rows of 32-bit pixels (0x00RRGGBB). The loops are plain
// so that the compiler vectorises them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/windef/windef.h"

namespace kelvo::gdi::detail {

constexpr std::uint32_t kColourBits = 0x00FFFFFF;

constexpr std::uint32_t PixelOf(COLORREF c) {
  return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}
constexpr COLORREF ColourOf(std::uint32_t pixel) {
  return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8),
             static_cast<BYTE>(pixel));
}

// All colour bits where bit `index` of a truth table is set, else none.
constexpr std::uint32_t TruthBits(unsigned table, unsigned index) {
  return (table >> index) & 1 ? kColourBits : 0;
}

// A raster operation with its pen or brush fixed: each destination bit becomes the
// corresponding bit of `whereSet` where it was 1 and of `whereClear` where it was 0.
struct Ink {
  std::uint32_t whereSet = 0;
  std::uint32_t whereClear = 0;

  bool operator==(const Ink&) const = default;
};

// A SetROP2 mode (1 to 16) with pen pixel p.
constexpr Ink InkOf(int mode, std::uint32_t p) {
  const auto table = static_cast<unsigned>(mode - 1);
  return {(p & TruthBits(table, 3)) | (~p & TruthBits(table, 1)),
          (p & TruthBits(table, 2)) | (~p & TruthBits(table, 0))};
}

constexpr Ink CopyInk(std::uint32_t p) { return {p & kColourBits, p & kColourBits}; }

inline void ApplyInk(std::uint32_t* row, std::size_t n, Ink ink) {
  if (ink.whereSet == ink.whereClear) {
    // Black, the saver's background, goes through the library's widest stores.
    if (ink.whereSet == 0)
      std::memset(row, 0, n * sizeof *row);
    else
      std::fill_n(row, n, ink.whereSet);
    return;
  }
  for (std::size_t i = 0; i < n; ++i) row[i] = (row[i] & ink.whereSet) | (~row[i] & ink.whereClear);
}

// A ternary raster operation (BitBlt's bits 16 to 23) with its brush pixel fixed: masks for
// each combination of source and destination bit, indexed 2 * S + D.
struct Blend {
  std::uint32_t mask[4] = {};

  std::uint32_t operator()(std::uint32_t d, std::uint32_t s) const {
    return (~s & ~d & mask[0]) | (~s & d & mask[1]) | (s & ~d & mask[2]) | (s & d & mask[3]);
  }
};

constexpr Blend BlendOf(unsigned table, std::uint32_t brush) {
  Blend b;
  for (unsigned i = 0; i < 4; ++i)
    b.mask[i] = (brush & TruthBits(table, 4 + i)) | (~brush & TruthBits(table, i));
  return b;
}

constexpr bool UsesSource(unsigned table) { return ((table >> 2) ^ table) & 0x33; }

// What a blend that ignores its source does to the destination.
constexpr Ink InkOf(const Blend& b) { return {b.mask[1], b.mask[0]}; }

}  // namespace kelvo::gdi::detail
