/*
 * Lets tests plant failure counts in the shared drawing state and read its counters and pixels
 * back.
 */
#include "platform/gdi/test_hooks.h"

#include "platform/gdi/paint.h"

using namespace kelvo::gdi::detail;

namespace kelvo::gdi::test {

void FailNextSurfaceDCs(int count) { State().failSurfaceDCs = count; }
void FailNextMemoryDCs(int count) { State().failMemoryDCs = count; }
void FailNextObjects(int count) { State().failObjects = count; }

LiveCounts Live() {
  const auto& live = State().live;
  // The results fill LiveCounts by position, so their order must follow its fields.
  const auto of = [&](Kind kind) { return live[static_cast<std::size_t>(kind)]; };
  return {of(Kind::MemoryDC), of(Kind::SurfaceDC), of(Kind::Bitmap), of(Kind::Brush),
          of(Kind::Pen)};
}

const std::uint32_t* BitmapPixels(HBITMAP bitmap) {
  Bitmap* b = Find<Bitmap>(bitmap);
  if (!b) return nullptr;
  // Fills may still be recorded rather than painted, so they are settled before the pixels are
  // handed out.
  Settle(b->storage);
  return b->storage.pixels.get();
}

std::size_t BitmapAllocations() { return State().pool.FreshAllocations(); }

void Reset() { State().Reset(); }

}  // namespace kelvo::gdi::test
