/*
 * Carries drawn pixels to an X11 window by one of three routes: a shared-memory image, SDL's
 * window surface, or an X image. Pixels() tries them in that order and records the route in
 * shared_, surface_, copy_ and image_. Present() goes by that state, so a call to Pixels() and the
 * drawing come before it. Windows made here start hidden, and presenting visible areas shows them
 * before their pixels are sent.
 */
#include "platform/display/sdl/surface_window.h"

#include <algorithm>
#include <cstring>

#include <X11/Xlib.h>

#include "platform/display/latin1.h"
#include "platform/display/sdl/window_manager_hints.h"
#include "platform/display/sdl/x_window.h"

namespace kelvo::display::sdl {

namespace {

constexpr Uint32 kDrawingFormat = SDL_PIXELFORMAT_XRGB8888;

// Edges may touch: a frame equal to the area is inside it, and so also covers it.
bool Inside(const Box& frame, const Box& area) {
  return frame.x >= area.x && frame.y >= area.y && frame.x + frame.width <= area.x + area.width &&
         frame.y + frame.height <= area.y + area.height;
}

bool Covers(const Box& frame, const Box& area) { return Inside(area, frame); }

// The monitor the pointer is on, else the whole screen.
Box PointerMonitor(const Box& screen) {
  SDL_Point pointer{};
  SDL_GetGlobalMouseState(&pointer.x, &pointer.y);
  SDL_Rect bounds{};
  const int index = SDL_GetPointDisplayIndex(&pointer);
  if (index < 0 || SDL_GetDisplayBounds(index, &bounds) != 0) return screen;
  return {bounds.x, bounds.y, bounds.w, bounds.h};
}

// SDL_SetWindowSize refuses a size of zero or less, so an empty frame becomes one pixel instead.
int Positive(int size) { return std::max(size, 1); }

// The part of `area` inside pixels of the given size; empty where none is.
Box ClippedTo(const Box& area, int width, int height) {
  // In pixels 100 wide, x -10 with width 30 gives left 0 and width 20; x 120 with width 10 gives
  // width 100 - 120 = -20. Emptiness can thus show as a negative size, and callers must test for
  // more than zero.
  const int left = std::max(area.x, 0);
  const int top = std::max(area.y, 0);
  return {left, top, std::min(area.x + area.width, width) - left,
          std::min(area.y + area.height, height) - top};
}

// The X server itself paints the window black where nothing was presented, at once when it is
// mapped (or now, for one already shown) and again on every exposure and growth: no black picture
// travels to it.
void BlackUnderneath(SDL_Window* window) {
  if (const std::optional<XWindow> x = XWindowOf(window)) {
    XSetWindowBackground(x->connection, x->id,
                         BlackPixel(x->connection, DefaultScreen(x->connection)));
    XClearWindow(x->connection, x->id);
  }
}

}  // namespace

std::unique_ptr<SurfaceWindow> SurfaceWindow::Create(const SurfaceShape& shape, const Box& screen) {
  Box f = shape.frame;
  // The caption is tested first, so a captioned window stays a desktop window even when it covers
  // the screen.
  const Kind kind = shape.captioned     ? Kind::Captioned
                    : Covers(f, screen) ? Kind::FullScreen
                                        : Kind::Borderless;
  if (kind == Kind::FullScreen) f = screen;
  // A desktop window that would be partly off the pointer's monitor goes to its middle.
  if (kind == Kind::Captioned) {
    const Box monitor = PointerMonitor(screen);
    if (!Inside(f, monitor)) {
      // On a monitor at x 1920 and 1920 wide, a frame 800 wide lands at 1920 + 560 = 2480. A frame
      // larger than the monitor keeps its size and overhangs both sides equally.
      f.x = monitor.x + (monitor.width - f.width) / 2;
      f.y = monitor.y + (monitor.height - f.height) / 2;
    }
  }
  // Hidden at first, because the class and the full-screen state below are set as properties
  // before the window is mapped.
  const Uint32 flags = SDL_WINDOW_HIDDEN | (shape.captioned ? 0 : SDL_WINDOW_BORDERLESS);
  SDL_Window* window = SDL_CreateWindow(Latin1ToUtf8(shape.title).c_str(), f.x, f.y,
                                        Positive(f.width), Positive(f.height), flags);
  if (!window) return nullptr;
  BlackUnderneath(window);
  NameClass(window);
  if (kind == Kind::FullScreen) AskFullScreen(window);
  return std::make_unique<SurfaceWindow>(window, kind);
}

std::unique_ptr<SurfaceWindow> SurfaceWindow::Adopt(SDL_Window* window) {
  // A daemon's window may have any background; the saver's is black.
  BlackUnderneath(window);
  // Foreign counts as shown from the start, so Show() neither maps it nor asks for the focus. The
  // SDL handle now belongs to the object, whose destructor passes it to SDL_DestroyWindow.
  return std::make_unique<SurfaceWindow>(window, Kind::Foreign);
}

SurfaceWindow::~SurfaceWindow() {
  // The shared image was made for this window's X id, so it is released while the window still
  // exists.
  shared_.reset();
  if (window_) SDL_DestroyWindow(window_);
}

void SurfaceWindow::Show() {
  if (shown_) return;
  shown_ = true;
  if (const std::optional<XWindow> x = XWindowOf(window_))
    Map(*x);
  else
    SDL_ShowWindow(window_);
  // This follows the map and passes on the user time that AskFullScreen stored on the window
  // earlier.
  if (kind_ == Kind::FullScreen) AskFocus(window_);
}

void SurfaceWindow::Focused() {
  // Focus can arrive many times; the request goes out at the first only.
  if (kind_ != Kind::FullScreen || aboveAsked_) return;
  aboveAsked_ = true;
  AskAboveAll(window_);
}

void SurfaceWindow::Move(const Box& frame) {
  if (kind_ == Kind::Foreign) return;
  SDL_SetWindowSize(window_, Positive(frame.width), Positive(frame.height));
  SDL_SetWindowPosition(window_, frame.x, frame.y);
}

void SurfaceWindow::FollowScreen(const Box& screen) {
  if (kind_ == Kind::FullScreen) Move(screen);
}

// A shared image of the window's size, new (and so black) when the size changed.
PixelBuffer SurfaceWindow::SharedPixels() {
  if (!shareable_) return {};
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  if (!shared_ || shared_->Width() != width || shared_->Height() != height) {
    // The old image is released before the new one is made, so the two are not held together. What
    // was drawn in it is lost, and the whole picture has to be drawn again.
    shared_.reset();
    if (const std::optional<XWindow> x = XWindowOf(window_))
      shared_ = XShmImage::Create(x->connection, x->id, width, height);
    if (!shared_) {
      // One failure is final: later calls skip sharing and go straight to the other routes.
      shareable_ = false;
      return {};
    }
  }
  return shared_->Pixels();
}

PixelBuffer SurfaceWindow::Pixels() {
  if (const PixelBuffer shared = SharedPixels(); shared.pixels) return shared;
  // Once an X image exists, SDL is no longer asked for a surface. Until then the surface is
  // fetched at each call, since SDL replaces it when the window's size changes.
  if (!image_) {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (s) return SurfacePixels(s);
    image_ = XImageOutput::For(window_);
  }
  if (!image_) return {};
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return image_->Pixels(width, height);
}

PixelBuffer SurfaceWindow::SurfacePixels(SDL_Surface* s) {
  const bool direct = s->format->format == kDrawingFormat;
  // Either pointer differing means new pixels; otherwise the earlier drawing is kept, so a caller
  // may redraw only parts.
  const bool fresh = s != surface_ || s->pixels != surfacePixels_;
  surface_ = s;
  surfacePixels_ = s->pixels;
  const auto count = static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h);
  if (direct) {
    if (fresh) std::memset(s->pixels, 0, static_cast<std::size_t>(s->pitch) * s->h);
    // An empty copy_ tells PresentOne() that the drawing is already in the surface and needs no
    // conversion.
    copy_.clear();
    // The pitch is in bytes and the buffer's stride in pixels: 7680 bytes make 1920.
    return {static_cast<std::uint32_t*>(s->pixels), s->w, s->h,
            s->pitch / static_cast<int>(sizeof(std::uint32_t))};
  }
  if (fresh || copy_.size() != count) copy_.assign(count, 0);
  return {copy_.data(), s->w, s->h, s->w};
}

void SurfaceWindow::Present(std::span<const Box> areas) {
  if (!shared_) {
    for (const Box& area : areas) PresentOne(area);
    return;
  }
  clipped_.clear();
  for (const Box& area : areas)
    if (const Box inside = ClippedTo(area, shared_->Width(), shared_->Height());
        inside.width > 0 && inside.height > 0)
      clipped_.push_back(inside);
  // With nothing inside the image, the window is not shown either.
  if (clipped_.empty()) return;
  Show();
  shared_->Put(clipped_);
}

void SurfaceWindow::PresentOne(const Box& area) {
  // With neither route set up by Pixels(), there is no picture, and the window stays as it is.
  if (image_ || surface_) Show();
  if (image_) image_->Present(area);
  if (!surface_) return;
  const Box inside = ClippedTo(area, surface_->w, surface_->h);
  if (inside.width <= 0 || inside.height <= 0) return;
  const int left = inside.x;
  const int top = inside.y;
  if (!copy_.empty()) {
    // The copy is indexed in pixels with rows exactly as wide as the surface, the target in bytes
    // with SDL's pitch. For (10, 2) in a 16-bit surface 800 wide with pitch 1600, that is pixel
    // 1610 and byte 3220. Clipping beforehand keeps both within their buffers.
    const std::size_t from = static_cast<std::size_t>(top) * surface_->w + left;
    auto* to = static_cast<Uint8*>(surface_->pixels) +
               static_cast<std::size_t>(top) * surface_->pitch +
               static_cast<std::size_t>(left) * surface_->format->BytesPerPixel;
    SDL_ConvertPixels(inside.width, inside.height, kDrawingFormat, &copy_[from],
                      surface_->w * static_cast<int>(sizeof(std::uint32_t)),
                      surface_->format->format, to, surface_->pitch);
  }
  const SDL_Rect rect{left, top, inside.width, inside.height};
  SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
}

}  // namespace kelvo::display::sdl
