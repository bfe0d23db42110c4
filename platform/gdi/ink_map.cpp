#include "platform/gdi/ink_map.h"

#include <algorithm>

namespace kelvo::gdi {

using detail::Area;

InkMap::InkMap(int width, int height)
    : width_(width),
      height_(height),
      words_((ChunkCount() + 63) / 64),
      bits_(static_cast<std::size_t>(words_ * height), 0) {}

void InkMap::Clear() {
  std::fill(bits_.begin(), bits_.end(), 0);
  top_ = bottom_ = 0;
}

std::int64_t InkMap::ChunkCount() const { return (std::int64_t{width_} + kChunk - 1) >> kChunkShift; }

std::int64_t InkMap::EndWholeChunk(std::int64_t right) const {
  return right >= width_ ? ChunkCount() : right >> kChunkShift;
}

void InkMap::SetBits(std::int64_t y, std::int64_t first, std::int64_t end, bool on) {
  std::uint64_t* row = bits_.data() + y * words_;
  if (end - first <= 64 - first % 64) {  // within one word, as a dot's chunks mostly are
    const std::uint64_t mask = detail::LowBits(~std::uint64_t{0}, end - first) << (first % 64);
    row[first / 64] = on ? row[first / 64] | mask : row[first / 64] & ~mask;
    return;
  }
  for (std::int64_t c = first; c < end;) {
    const std::int64_t word = c / 64;
    const std::int64_t from = c % 64;
    const std::int64_t count = std::min<std::int64_t>(64 - from, end - c);
    const std::uint64_t mask = detail::LowBits(~std::uint64_t{0}, count) << from;
    row[word] = on ? row[word] | mask : row[word] & ~mask;
    c += count;
  }
}

void InkMap::Mark(const Area& area) {
  if (area.Empty() || bits_.empty()) return;
  const std::int64_t first = ChunkOf(area.left);
  const std::int64_t end = ChunkOf(area.right + kChunk - 1);
  for (std::int64_t y = area.top; y < area.bottom; ++y) SetBits(y, first, end, true);
  if (top_ >= bottom_) {
    top_ = area.top;
    bottom_ = area.bottom;
  } else {
    top_ = std::min(top_, area.top);
    bottom_ = std::max(bottom_, area.bottom);
  }
}

void InkMap::Unmark(const Area& area) {
  const Area rows = detail::Intersect(area, {0, top_, width_, bottom_});
  const std::int64_t first = FirstWholeChunk(rows.left);
  const std::int64_t end = EndWholeChunk(rows.right);
  if (rows.Empty() || first >= end) return;
  for (std::int64_t y = rows.top; y < rows.bottom; ++y) SetBits(y, first, end, false);
  // Only rows covered whole can leave the range.
  if (first > 0 || end < ChunkCount()) return;
  if (rows.top <= top_) top_ = std::min(rows.bottom, bottom_);
  if (rows.bottom >= bottom_) bottom_ = std::max(rows.top, top_);
}

Area InkMap::MarkedBox() const {
  std::int64_t left = words_ * 64;
  std::int64_t right = 0;
  std::int64_t top = bottom_;
  std::int64_t bottom = top_;
  for (std::int64_t y = top_; y < bottom_; ++y) {
    const std::uint64_t* row = bits_.data() + y * words_;
    for (std::int64_t w = 0; w < words_; ++w) {
      if (!row[w]) continue;
      left = std::min(left, w * 64 + std::countr_zero(row[w]));
      right = std::max(right, w * 64 + 64 - std::countl_zero(row[w]));
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  if (top >= bottom) return {};
  return detail::Intersect({left << kChunkShift, top, right << kChunkShift, bottom},
                           {0, 0, width_, height_});
}

}  // namespace kelvo::gdi
