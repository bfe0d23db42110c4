// For tests: failures on demand, counts of what is alive, and a fresh start.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/windef/windef.h"

namespace kelvo::gdi::test {

// The next `count` calls of CreateSurfaceDC (window contexts) or CreateCompatibleDC return 0.
void FailNextSurfaceDCs(int count);
void FailNextMemoryDCs(int count);
// The next `count` calls that make a brush, a pen or a bitmap return 0.
void FailNextObjects(int count);

// Contexts and objects that exist, stock objects not counted.
struct LiveCounts {
  int memoryContexts = 0;
  int surfaceContexts = 0;
  int bitmaps = 0;
  int brushes = 0;
  int pens = 0;

  bool operator==(const LiveCounts&) const = default;
};
LiveCounts Live();

// A bitmap's pixel storage, or null; and how many times fresh storage has been allocated.
const std::uint32_t* BitmapPixels(HBITMAP bitmap);
std::size_t BitmapAllocations();

// Forgets every context, object, kept storage and pending failure; the display stays in use.
void Reset();

}  // namespace kelvo::gdi::test
