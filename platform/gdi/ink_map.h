// Which 8-pixel chunks of each row of a pixel buffer may hold a pixel that is not black. The
// drawing layer skips chunks known to be black: a black fill writes only chunks that may hold
// ink, and a copy between two black chunks is no work. Every write marks what it wrote; a
// black fill clears the chunks it covers whole.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "platform/gdi/area.h"

namespace kelvo::gdi {

class InkMap {
 public:
  static constexpr int kChunkShift = 3;
  static constexpr std::int64_t kChunk = 1 << kChunkShift;

  InkMap() = default;
  // A buffer of that size whose pixels are all black.
  InkMap(int width, int height);

  bool Fits(int width, int height) const { return width == width_ && height == height_; }
  // The whole buffer is black again.
  void Clear();
  // `area` (inside the buffer) may now hold ink.
  void Mark(const detail::Area& area);
  // `area` (inside the buffer) is now black.
  void Unmark(const detail::Area& area);
  // The bounding box of every chunk that may hold ink, clipped to the buffer; empty when the
  // whole buffer is black.
  detail::Area MarkedBox() const;
  RECT MarkedRect() const { return detail::RectOf(MarkedBox()); }

  // 64 chunks of row `y` from chunk `first` on, bit i for chunk first + i; outside the buffer
  // nothing is marked.
  std::uint64_t Chunks(std::int64_t y, std::int64_t first) const;

  // Calls visit(x0, x1) for each run of the pixels in [area.left, area.right) whose chunks
  // `chunks(first)` (64 chunks from `first`, as Chunks) marks; row by row is the caller's.
  template <class ChunkBits, class Visit>
  static void ForEachRun(std::int64_t left, std::int64_t right, ChunkBits chunks, Visit visit);

 private:
  std::int64_t ChunkOf(std::int64_t x) const { return x >> kChunkShift; }
  std::int64_t ChunkCount() const;
  // Chunks that [left, right) covers whole; a chunk cut by the buffer's right edge counts.
  std::int64_t FirstWholeChunk(std::int64_t left) const { return (left + kChunk - 1) >> kChunkShift; }
  std::int64_t EndWholeChunk(std::int64_t right) const;
  void SetBits(std::int64_t y, std::int64_t first, std::int64_t end, bool on);

  int width_ = 0;
  int height_ = 0;
  std::int64_t words_ = 0;  // per row
  std::vector<std::uint64_t> bits_;
  std::int64_t top_ = 0;  // rows that may hold ink lie in [top_, bottom_)
  std::int64_t bottom_ = 0;
};

namespace detail {

// The lowest `count` bits of `word`; all of it from 64 on.
constexpr std::uint64_t LowBits(std::uint64_t word, std::int64_t count) {
  return count >= 64 ? word : word & ((std::uint64_t{1} << count) - 1);
}

}  // namespace detail

inline std::uint64_t InkMap::Chunks(std::int64_t y, std::int64_t first) const {
  if (y < top_ || y >= bottom_) return 0;
  const std::uint64_t* row = bits_.data() + y * words_;
  const auto word = [&](std::int64_t i) { return i >= 0 && i < words_ ? row[i] : 0; };
  const std::int64_t index = first >= 0 ? first / 64 : -((63 - first) / 64);
  const std::int64_t shift = first - index * 64;
  if (shift == 0) return word(index);
  return (word(index) >> shift) | (word(index + 1) << (64 - shift));
}

template <class ChunkBits, class Visit>
void InkMap::ForEachRun(std::int64_t left, std::int64_t right, ChunkBits chunks, Visit visit) {
  const std::int64_t end = (right + kChunk - 1) >> kChunkShift;
  std::int64_t c = left >> kChunkShift;
  while (c < end) {
    const std::uint64_t marked = detail::LowBits(chunks(c), end - c);
    if (!marked) {
      c += 64;
      continue;
    }
    c += std::countr_zero(marked);
    const std::int64_t start = c;
    while (c < end) {
      const std::uint64_t unmarked = ~detail::LowBits(chunks(c), end - c);
      const int ones = std::countr_zero(unmarked);
      c += ones;
      if (ones < 64) break;
    }
    visit(std::max(start << kChunkShift, left), std::min(c << kChunkShift, right));
  }
}

}  // namespace kelvo::gdi
