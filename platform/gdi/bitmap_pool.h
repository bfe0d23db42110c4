// Pixel storage for bitmaps. Freed storage is kept for the next bitmap of the same size, so a
// screen-sized bitmap made and deleted every frame costs no fresh memory or page faults.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace gdi::detail {

struct PixelStorage {
  std::unique_ptr<std::uint32_t[]> pixels;
  std::size_t count = 0;
};

class BitmapPool {
 public:
  BitmapPool();

  // Storage of `count` pixels: kept storage of that size with whatever it holds, else fresh
  // zeroed storage; empty when memory is short.
  PixelStorage Take(std::size_t count);
  // Keeps the storage for reuse; the oldest kept storage goes beyond a few blocks or a budget
  // of bytes, but the latest is always kept.
  void Give(PixelStorage storage);
  void Clear();

  std::size_t FreshAllocations() const { return fresh_; }

 private:
  static constexpr std::size_t kMaxKept = 4;
  static constexpr std::size_t kKeptBytes = std::size_t{64} << 20;

  std::vector<PixelStorage> kept_;  // oldest first
  std::size_t keptBytes_ = 0;
  std::size_t fresh_ = 0;
};

}  // namespace gdi::detail
