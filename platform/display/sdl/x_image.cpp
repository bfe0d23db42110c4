/*
 * Turns XRGB pixels into the visual's own format through a lookup table per channel and sends them
 * with XPutImage. For accepts the window and makes the graphics context, the constructor fills the
 * tables, Pixels hands out the buffer to draw in, and Present converts and sends an area of it.
 * Until Pixels has made an image, the size is zero and Present does nothing.
 */
#include "platform/display/sdl/x_image.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kelvo::display::sdl {

struct XImageOutput::Target {
  ::Display* connection;
  ::Window window;
  GC context;
  XWindowAttributes attributes;
};

namespace {

// Scales 0 to 255 to the width of the mask, rounded to the nearest. For the mask 0x3FF00000 the
// shift is 20 and the top 1023, so 128 gives (130944 + 127) / 255 = 514, shifted left by 20.
void FillChannel(std::uint32_t (&table)[256], unsigned long mask) {
  const int shift = std::countr_zero(mask);
  const unsigned long top = mask >> shift;
  for (unsigned c = 0; c < 256; ++c)
    table[c] = static_cast<std::uint32_t>((c * top + 127) / 255 << shift);
}

}  // namespace

std::unique_ptr<XImageOutput> XImageOutput::For(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  auto target = std::make_unique<Target>();
  target->connection = info.info.x11.display;
  target->window = info.info.x11.window;
  XWindowAttributes& a = target->attributes;
  // In the other classes a pixel is a colormap index, which the channel masks cannot build.
  if (!XGetWindowAttributes(target->connection, target->window, &a) ||
      (a.visual->c_class != TrueColor && a.visual->c_class != DirectColor))
    return nullptr;
  target->context = XCreateGC(target->connection, target->window, 0, nullptr);
  return std::make_unique<XImageOutput>(std::move(target));
}

XImageOutput::XImageOutput(std::unique_ptr<Target> target) : target_(std::move(target)) {
  const Visual* v = target_->attributes.visual;
  FillChannel(red_, v->red_mask);
  FillChannel(green_, v->green_mask);
  FillChannel(blue_, v->blue_mask);
}

XImageOutput::~XImageOutput() {
  // The connection is SDL's and is not closed here; it must still be open for XFreeGC.
  if (image_) XDestroyImage(image_);
  XFreeGC(target_->connection, target_->context);
}

PixelBuffer XImageOutput::Pixels(int width, int height) {
  if (width != width_ || height != height_ || !image_) {
    if (image_) XDestroyImage(image_);
    // Created without data, since bytes_per_line, which Xlib works out here, gives the size to
    // allocate.
    image_ = XCreateImage(target_->connection, target_->attributes.visual,
                          static_cast<unsigned>(target_->attributes.depth), ZPixmap, 0, nullptr,
                          static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
    // XDestroyImage frees the data with free().
    if (image_)
      image_->data = static_cast<char*>(std::calloc(
          static_cast<std::size_t>(image_->bytes_per_line), static_cast<std::size_t>(height)));
    if (image_ && !image_->data) {
      XDestroyImage(image_);
      image_ = nullptr;
    }
    // After a failure the size is zero: the buffer is empty, Present returns early and the next
    // call tries again.
    width_ = image_ ? width : 0;
    height_ = image_ ? height : 0;
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  }
  return {pixels_.data(), width_, height_, width_};
}

void XImageOutput::Present(const Box& area) {
  // Clipped to the image: x -5 with width 20 becomes columns 0 to 14.
  const int left = std::max(area.x, 0);
  const int top = std::max(area.y, 0);
  const int right = std::min(area.x + area.width, width_);
  const int bottom = std::min(area.y + area.height, height_);
  if (left >= right || top >= bottom) return;
  for (int y = top; y < bottom; ++y) {
    const std::uint32_t* row =
        &pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)];
    for (int x = left; x < right; ++x) {
      const std::uint32_t p = row[x];
      XPutPixel(image_, x, y, red_[p >> 16 & 0xFF] | green_[p >> 8 & 0xFF] | blue_[p & 0xFF]);
    }
  }
  XPutImage(target_->connection, target_->window, target_->context, image_, left, top, left, top,
            static_cast<unsigned>(right - left), static_cast<unsigned>(bottom - top));
  XFlush(target_->connection);
}

}  // namespace kelvo::display::sdl
