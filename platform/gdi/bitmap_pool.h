// Pixel storage for bitmaps. Freed storage is kept for the next bitmap of the same size, so a
// screen-sized bitmap made and deleted every frame costs no fresh memory or page faults. Fresh
// storage comes as zero pages, so the pages of a large bitmap that nothing draws on are never
// committed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/display/pixel_memory.h"
#include "platform/gdi/drawing_journal.h"
#include "platform/gdi/ink_map.h"

namespace kelvo::gdi::detail {

// What the storage holds travels with it: its pixels, where they may not be black, and the
// drawing they do not show yet.
struct PixelStorage {
  display::PixelMemory pixels;
  int width = 0;
  int height = 0;
  InkMap ink;
  DrawingJournal journal;
  bool reused = false;

  std::size_t Bytes() const {
    return std::size_t(width) * std::size_t(height) * sizeof(std::uint32_t);
  }
};

class BitmapPool {
 public:
  BitmapPool();

  // Storage of width x height pixels: kept storage of that size with whatever it holds, else
  // fresh black storage; empty when memory is short.
  PixelStorage Take(int width, int height);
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

}  // namespace kelvo::gdi::detail
