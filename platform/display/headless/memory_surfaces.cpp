/*
 * Owns the pixels of each surface under its id and hands out views of them. An unknown id gives an
 * empty buffer, a null shape or no effect. A view from Pixels does not own its memory: it is stale
 * once the surface is destroyed or moved to another size.
 */
#include "platform/display/headless/memory_surfaces.h"

#include <algorithm>

namespace kelvo::display {

std::size_t PixelCount(const Box& frame) {
  // Each side is raised to 0 before the cast, since a negative one would become a huge unsigned
  // number.
  return static_cast<std::size_t>(std::max(frame.width, 0)) *
         static_cast<std::size_t>(std::max(frame.height, 0));
}

SurfaceId MemorySurfaces::Create(const SurfaceShape& shape) {
  const SurfaceId id = nextId_++;
  surfaces_.emplace(id, Surface{shape, AllocatePixels(PixelCount(shape.frame))});
  return id;
}

void MemorySurfaces::Move(SurfaceId id, const Box& frame) {
  auto it = surfaces_.find(id);
  if (it == surfaces_.end()) return;
  Surface& s = it->second;
  // A move that keeps the size keeps the picture too.
  if (frame.width != s.shape.frame.width || frame.height != s.shape.frame.height)
    s.pixels = AllocatePixels(PixelCount(frame));
  s.shape.frame = frame;
}

PixelBuffer MemorySurfaces::Pixels(SurfaceId id) {
  auto it = surfaces_.find(id);
  if (it == surfaces_.end()) return {};
  Surface& s = it->second;
  if (!s.pixels) return {};  // no memory was to be had for it
  return {s.pixels.get(), s.shape.frame.width, s.shape.frame.height, s.shape.frame.width};
}

void MemorySurfaces::AskForLargePages(SurfaceId id) {
  auto it = surfaces_.find(id);
  if (it != surfaces_.end()) display::AskForLargePages(it->second.pixels);
}

const SurfaceShape* MemorySurfaces::Shape(SurfaceId id) const {
  auto it = surfaces_.find(id);
  return it == surfaces_.end() ? nullptr : &it->second.shape;
}

// Only the width and height of `size` count. An area {-5, 10, 20, 20} in 100 x 25 becomes {0, 10,
// 15, 15}.
Box ClipToSurface(const Box& area, const Box& size) {
  const int left = std::max(area.x, 0);
  const int top = std::max(area.y, 0);
  const int right = std::min(area.x + area.width, size.width);
  const int bottom = std::min(area.y + area.height, size.height);
  if (left >= right || top >= bottom) return {};
  return {left, top, right - left, bottom - top};
}

}  // namespace kelvo::display
