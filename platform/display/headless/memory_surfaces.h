// Surfaces kept in memory: the bookkeeping of a backend whose surfaces are plain pixels (the
// headless screen, one that writes its frames to files).
#pragma once

#include <cstdint>
#include <map>

#include "platform/display/display.h"
#include "platform/display/pixel_memory.h"

namespace kelvo::display {

class MemorySurfaces {
 public:
  // A black surface of the shape's size; ids count up from 1.
  SurfaceId Create(const SurfaceShape& shape);
  void Destroy(SurfaceId id) { surfaces_.erase(id); }
  // A change of size makes every pixel black.
  void Move(SurfaceId id, const Box& frame);
  // Empty for an unknown surface, or one whose pixels could not be had.
  PixelBuffer Pixels(SurfaceId id);
  // The shape of a live surface, or null.
  const SurfaceShape* Shape(SurfaceId id) const;
  int Count() const { return static_cast<int>(surfaces_.size()); }
  // Once its first pictures are out: large pages under a screen-sized surface.
  void AskForLargePages(SurfaceId id);

 private:
  struct Surface {
    SurfaceShape shape;
    PixelMemory pixels;
  };
  std::map<SurfaceId, Surface> surfaces_;
  SurfaceId nextId_ = 1;
};

// The pixels of a frame of that size, none for a negative size.
std::size_t PixelCount(const Box& frame);
// The part of `area` inside a surface of `size`'s width and height; empty when none is.
Box ClipToSurface(const Box& area, const Box& size);

}  // namespace kelvo::display
