#include "platform/display/sdl/x_shm_image.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <bit>
#include <cstdlib>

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
  xcb_connection_t* server = xcb_connect(DisplayString(connection), nullptr);
  const xcb_query_extension_reply_t* shm =
      xcb_connection_has_error(server) ? nullptr : xcb_get_extension_data(server, &xcb_shm_id);
  if (!shm || !shm->present || !ServerTakesXrgb(server)) {
    xcb_disconnect(server);
    return nullptr;
  }
  const auto bytes =
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(std::uint32_t);
  const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | kOwnerOnly);
  void* pixels = id < 0 ? reinterpret_cast<void*>(-1) : shmat(id, nullptr, 0);
  const std::uint32_t segment = xcb_generate_id(server);
  const bool attached = pixels != reinterpret_cast<void*>(-1) && Attach(server, segment, id);
  // Gone once both sides have let go.
  if (id >= 0) shmctl(id, IPC_RMID, nullptr);
  if (!attached) {
    if (pixels != reinterpret_cast<void*>(-1)) shmdt(pixels);
    xcb_disconnect(server);
    return nullptr;
  }
  const std::uint32_t gc = xcb_generate_id(server);
  xcb_create_gc(server, gc, static_cast<std::uint32_t>(window), 0, nullptr);
  return std::unique_ptr<XShmImage>(new XShmImage(
      server, static_cast<std::uint32_t>(window), segment, gc,
      static_cast<std::uint8_t>(shm->first_event + XCB_SHM_COMPLETION), pixels, width, height));
}

XShmImage::XShmImage(xcb_connection_t* server, std::uint32_t window, std::uint32_t segment,
                     std::uint32_t gc, std::uint8_t completion, void* pixels, int width, int height)
    : server_(server),
      window_(window),
      segment_(segment),
      gc_(gc),
      completion_(completion),
      pixels_(pixels),
      width_(width),
      height_(height) {}

// The server lets go of the segment and the context with the connection.
XShmImage::~XShmImage() {
  xcb_disconnect(server_);
  shmdt(pixels_);
}

PixelBuffer XShmImage::Pixels() {
  AwaitPuts();
  return {static_cast<std::uint32_t*>(pixels_), width_, height_, width_};
}

void XShmImage::Put(const Box& area) {
  const auto u16 = [](int v) { return static_cast<std::uint16_t>(v); };
  const auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
  xcb_shm_put_image(server_, window_, gc_, u16(width_), u16(height_), u16(area.x), u16(area.y),
                    u16(area.width), u16(area.height), i16(area.x), i16(area.y), kDrawingDepth,
                    XCB_IMAGE_FORMAT_Z_PIXMAP, 1, segment_, 0);
  xcb_flush(server_);
  ++puts_;
}

// Each put ends in its completion, or in an error where the window has gone; a broken
// connection ends them all.
void XShmImage::AwaitPuts() {
  while (puts_ > 0) {
    xcb_generic_event_t* event = xcb_wait_for_event(server_);
    if (!event) {
      puts_ = 0;
      break;
    }
    const std::uint8_t type = event->response_type & kEventTypeBits;
    if (type == 0 || type == completion_) --puts_;
    if (type == 0) {
      const auto* error = reinterpret_cast<const xcb_generic_error_t*>(event);
      const bool aboutWindow = error->error_code == XCB_WINDOW || error->error_code == XCB_DRAWABLE;
      windowGone_ = windowGone_ || (aboutWindow && error->resource_id == window_);
    }
    std::free(event);
  }
}

}  // namespace kelvo::display::sdl
