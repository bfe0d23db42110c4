#include "platform/display/sdl/x_shm_image.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <X11/Xlib.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace kelvo::display::sdl {

namespace {

constexpr int kDrawingDepth = 24;
constexpr int kBitsPerPixel = 32;
constexpr unsigned long kRed = 0xFF0000;
constexpr unsigned long kGreen = 0x00FF00;
constexpr unsigned long kBlue = 0x0000FF;
constexpr int kOwnerOnly = 0600;
constexpr std::uint8_t kEventTypeBits = 0x7F;  // the top bit marks a sent event

bool DrawsXrgb(::Display* connection, unsigned long window) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(connection, window, &a) || !a.visual) return false;
  const Visual* v = a.visual;
  // SDL gives its own windows a DirectColor visual where there is one, with a linear ramp.
  return (v->c_class == TrueColor || v->c_class == DirectColor) && a.depth == kDrawingDepth &&
         v->red_mask == kRed && v->green_mask == kGreen && v->blue_mask == kBlue;
}

// The server keeps a depth-24 image in 32-bit pixels, unpadded, in the machine's byte order.
bool ServerTakesXrgb(xcb_connection_t* server) {
  const xcb_setup_t* setup = xcb_get_setup(server);
  const auto order = std::endian::native == std::endian::little ? XCB_IMAGE_ORDER_LSB_FIRST
                                                                : XCB_IMAGE_ORDER_MSB_FIRST;
  if (setup->image_byte_order != order) return false;
  for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
    if (f.data->depth == kDrawingDepth)
      return f.data->bits_per_pixel == kBitsPerPixel && f.data->scanline_pad == kBitsPerPixel;
  return false;
}

// The segment attached on the server's side too; one on another machine or in another IPC
// namespace refuses it.
bool Attach(xcb_connection_t* server, std::uint32_t segment, int id) {
  xcb_generic_error_t* error = xcb_request_check(
      server, xcb_shm_attach_checked(server, segment, static_cast<std::uint32_t>(id), 0));
  std::free(error);
  return error == nullptr;
}

}  // namespace

std::unique_ptr<XShmImage> XShmImage::Create(::Display* connection, unsigned long window, int width,
                                             int height) {
  if (!DrawsXrgb(connection, window)) return nullptr;
  PixelMemory pixels =
      AllocatePixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  if (!pixels) return nullptr;
  xcb_connection_t* server = xcb_connect(DisplayString(connection), nullptr);
  const xcb_query_extension_reply_t* shm =
      xcb_connection_has_error(server) ? nullptr : xcb_get_extension_data(server, &xcb_shm_id);
  if (!shm || !shm->present || !ServerTakesXrgb(server)) {
    xcb_disconnect(server);
    return nullptr;
  }
  const int id =
      shmget(IPC_PRIVATE, 2 * kSlotPixels * sizeof(std::uint32_t), IPC_CREAT | kOwnerOnly);
  void* shared = id < 0 ? reinterpret_cast<void*>(-1) : shmat(id, nullptr, 0);
  const std::uint32_t segment = xcb_generate_id(server);
  const bool attached = shared != reinterpret_cast<void*>(-1) && Attach(server, segment, id);
  // Gone once both sides have let go.
  if (id >= 0) shmctl(id, IPC_RMID, nullptr);
  if (!attached) {
    if (shared != reinterpret_cast<void*>(-1)) shmdt(shared);
    xcb_disconnect(server);
    return nullptr;
  }
  const std::uint32_t gc = xcb_generate_id(server);
  xcb_create_gc(server, gc, static_cast<std::uint32_t>(window), 0, nullptr);
  return std::unique_ptr<XShmImage>(
      new XShmImage(server, static_cast<std::uint32_t>(window), segment, gc,
                    static_cast<std::uint8_t>(shm->first_event + XCB_SHM_COMPLETION),
                    static_cast<std::uint32_t*>(shared), std::move(pixels), width, height));
}

XShmImage::XShmImage(xcb_connection_t* server, std::uint32_t window, std::uint32_t segment,
                     std::uint32_t gc, std::uint8_t completion, std::uint32_t* shared,
                     PixelMemory pixels, int width, int height)
    : server_(server),
      window_(window),
      segment_(segment),
      gc_(gc),
      completion_(completion),
      shared_(shared),
      pixels_(std::move(pixels)),
      width_(width),
      height_(height) {}

// The server lets go of the segment and the context with the connection.
XShmImage::~XShmImage() {
  xcb_disconnect(server_);
  shmdt(shared_);
}

void XShmImage::Put(std::span<const Box> areas) {
  if (areas.empty()) return;
  TakeSlot();
  for (const Box& area : areas) {
    const auto width = static_cast<std::size_t>(area.width);
    for (int y = area.y; y < area.y + area.height;) {
      const int rows = static_cast<int>(
          std::min<std::size_t>((kSlotPixels - used_) / width, area.y + area.height - y));
      if (rows == 0) {  // the slot is full: on in the other
        PutPieces();
        TakeSlot();
        continue;
      }
      std::uint32_t* to = shared_ + slot_ * kSlotPixels + used_;
      const std::uint32_t* from = pixels_.get() + static_cast<std::size_t>(y) * width_ + area.x;
      for (int row = 0; row < rows; ++row, to += width, from += width_)
        std::memcpy(to, from, width * sizeof *to);
      pieces_.push_back({{area.x, y, area.width, rows}, used_});
      used_ += static_cast<std::size_t>(rows) * width;
      y += rows;
    }
  }
  PutPieces();
  if (++puts_ == kPresentsBeforeLargePages) AskForLargePages(pixels_);
}

// Each piece is an image of its own in the slot; the last asks for its completion, which the
// server sends once it has read every piece before it too.
void XShmImage::PutPieces() {
  const auto u16 = [](int v) { return static_cast<std::uint16_t>(v); };
  const auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const Box& a = pieces_[i].area;
    const auto offset = static_cast<std::uint32_t>(
        (static_cast<std::size_t>(slot_) * kSlotPixels + pieces_[i].at) * sizeof(std::uint32_t));
    const bool last = i + 1 == pieces_.size();
    lastPut_[slot_] =
        xcb_shm_put_image(server_, window_, gc_, u16(a.width), u16(a.height), 0, 0, u16(a.width),
                          u16(a.height), i16(a.x), i16(a.y), kDrawingDepth,
                          XCB_IMAGE_FORMAT_Z_PIXMAP, last ? 1 : 0, segment_, offset)
            .sequence;
  }
  if (pieces_.empty()) return;
  unread_[slot_] = true;
  pieces_.clear();
  xcb_flush(server_);
}

// What has come is read without waiting, which is mostly enough. A completion, or an error where
// the window has gone, answers the request it names and every one before it; a broken
// connection ends every wait.
void XShmImage::TakeSlot() {
  slot_ = 1 - slot_;
  used_ = 0;
  if (!unread_[slot_]) return;
  const auto note = [this](xcb_generic_event_t* event) {
    const std::uint8_t type = event->response_type & kEventTypeBits;
    if (type == 0) {
      const auto* error = reinterpret_cast<const xcb_generic_error_t*>(event);
      const bool aboutWindow = error->error_code == XCB_WINDOW || error->error_code == XCB_DRAWABLE;
      windowGone_ = windowGone_ || (aboutWindow && error->resource_id == window_);
    }
    if (type == 0 || type == completion_)
      for (int slot = 0; slot < 2; ++slot)
        if (static_cast<std::int32_t>(event->full_sequence - lastPut_[slot]) >= 0)
          unread_[slot] = false;
    std::free(event);
  };
  for (xcb_generic_event_t* e = xcb_poll_for_event(server_); e;
       e = xcb_poll_for_queued_event(server_))
    note(e);
  while (unread_[slot_]) {
    xcb_generic_event_t* e = xcb_wait_for_event(server_);
    if (!e) {
      unread_[0] = unread_[1] = false;
      break;
    }
    note(e);
  }
}

}  // namespace kelvo::display::sdl
