// A window's pixels, drawn in this process's memory and put to the window through X shared
// memory without a round trip. The pixels are the kernel's zero pages until drawn on, so the
// black of a new surface costs no memory. Each present's areas are copied into one of two slots
// of a shared segment, in turn, and put from there: the pixels are never waited for, and a slot
// is written again only once the server has read the puts made from it, two presents before,
// which it has long done. The image speaks to the server on a connection of its own, whose events
// no one else reads and whose loss ends any wait on it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/pixel_memory.h"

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
  PixelBuffer Pixels() const { return {pixels_.get(), width_, height_, width_}; }
  // Puts the areas (inside the image) to the window, and sends them off.
  void Put(std::span<const Box> areas);
  // Whether the server said the window is gone, as a daemon's may go.
  bool WindowGone() const { return windowGone_; }

  // Pixels a slot holds; a present of more goes in several turns.
  static constexpr std::size_t kSlotPixels = std::size_t{1} << 19;

 private:
  struct Piece {  // an area put from a slot, at a pixel offset in it
    Box area;
    std::size_t at;
  };

  XShmImage(xcb_connection_t* server, std::uint32_t window, std::uint32_t segment, std::uint32_t gc,
            std::uint8_t completion, std::uint32_t* shared, PixelMemory pixels, int width,
            int height);
  // The next slot, once the server has read what was put from it.
  void TakeSlot();
  void PutPieces();

  xcb_connection_t* server_;
  std::uint32_t window_;
  std::uint32_t segment_;
  std::uint32_t gc_;
  std::uint8_t completion_;  // the event type of a put's completion
  std::uint32_t* shared_;    // the segment: two slots
  PixelMemory pixels_;
  int width_;
  int height_;
  int slot_ = 1;
  std::size_t used_ = 0;  // pixels of the slot taken by this present's pieces
  std::vector<Piece> pieces_;
  // Per slot: whether the server may still read it, until an answer to its last put.
  bool unread_[2] = {false, false};
  std::uint32_t lastPut_[2] = {0, 0};  // the sequence number of the slot's last put
  bool windowGone_ = false;
  int puts_ = 0;
};

}  // namespace kelvo::display::sdl
