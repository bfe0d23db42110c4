// One picture in shared memory that the compositor reads: 32-bit XRGB pixels in a memfd, black
// when made, busy from its attaching until the compositor releases it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/display/display.h"
#include "platform/display/wayland/changed_area.h"
#include "platform/display/wayland/protocols.h"

namespace kelvo::display::wayland {

class ShmBuffer {
 public:
  // Null when memory for it cannot be had.
  static std::unique_ptr<ShmBuffer> Create(wl_shm* shm, int width, int height);
  ~ShmBuffer();
  ShmBuffer(const ShmBuffer&) = delete;
  ShmBuffer& operator=(const ShmBuffer&) = delete;

  wl_buffer* buffer() const { return buffer_; }
  PixelBuffer Pixels() const { return {pixels_, width_, height_, width_}; }
  bool busy = false;
  ChangedArea stale;                // where it lags behind the picture last shown
  std::optional<bool> frameActive;  // the state of the window's own frame drawn in it, if any

 private:
  ShmBuffer(wl_buffer* buffer, std::uint32_t* pixels, int width, int height)
      : buffer_(buffer), pixels_(pixels), width_(width), height_(height) {}

  wl_buffer* buffer_;
  std::uint32_t* pixels_;
  int width_;
  int height_;
};

}  // namespace kelvo::display::wayland
