// A window's pixels in an X shared-memory image, drawn in place and put to the window without a
// round trip. Its pages are the kernel's zero pages until drawn on, so the black of a new surface
// costs no memory; a put asks for a completion event, which is awaited only before the pixels
// are handed out again. The image speaks to the server on a connection of its own, whose events
// no one else reads and whose loss ends any wait on it.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/display.h"

struct _XDisplay;
struct xcb_connection_t;

namespace kelvo::display::sdl {

class XShmImage {
 public:
  // An image of the given size for the window that `connection` knows, or null where its pixels
  // are not 32-bit XRGB (a TrueColor or DirectColor visual of depth 24, 8-bit channels in the
  // machine's order) or where the server cannot share memory with this process.
  static std::unique_ptr<XShmImage> Create(_XDisplay* connection, unsigned long window, int width,
                                           int height);
  ~XShmImage();
  XShmImage(const XShmImage&) = delete;
  XShmImage& operator=(const XShmImage&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pixels, once the server has read every put.
  PixelBuffer Pixels();
  // Puts `area` (inside the image) to the window, and sends it off.
  void Put(const Box& area);
  // Whether the server said the window is gone, as a daemon's may go.
  bool WindowGone() const { return windowGone_; }

 private:
  XShmImage(xcb_connection_t* server, std::uint32_t window, std::uint32_t segment, std::uint32_t gc,
            std::uint8_t completion, void* pixels, int width, int height);
  void AwaitPuts();

  xcb_connection_t* server_;
  std::uint32_t window_;
  std::uint32_t segment_;
  std::uint32_t gc_;
  std::uint8_t completion_;  // the event type of a put's completion
  void* pixels_;
  int width_;
  int height_;
  int puts_ = 0;  // sent, and not yet known to be read
  bool windowGone_ = false;
};

}  // namespace kelvo::display::sdl
