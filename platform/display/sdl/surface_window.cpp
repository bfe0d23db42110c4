#include "platform/display/sdl/surface_window.h"

#include <algorithm>
#include <cstring>

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "platform/display/sdl/latin1.h"

namespace kelvo::display::sdl {

namespace {

constexpr Uint32 kDrawingFormat = SDL_PIXELFORMAT_XRGB8888;

bool FitsScreen(const Box& frame, int screenWidth, int screenHeight) {
  return frame.x >= 0 && frame.y >= 0 && frame.x + frame.width <= screenWidth &&
         frame.y + frame.height <= screenHeight;
}

int Positive(int size) { return std::max(size, 1); }

// The X server itself paints the window black where nothing was presented, at once when it is
// mapped and again on every exposure: no black picture travels to it.
void BlackUnderneath(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  ::Display* x = info.info.x11.display;
  XSetWindowBackground(x, info.info.x11.window, BlackPixel(x, DefaultScreen(x)));
}

}  // namespace

std::unique_ptr<SurfaceWindow> SurfaceWindow::Create(const SurfaceShape& shape, int screenWidth,
                                                     int screenHeight) {
  const Box& f = shape.frame;
  // A desktop window that would not fit goes to the middle, where all of it can be seen.
  const bool placed = !shape.captioned || FitsScreen(f, screenWidth, screenHeight);
  const int x = placed ? f.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  const int y = placed ? f.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  const Uint32 flags = SDL_WINDOW_HIDDEN | (shape.captioned ? 0 : SDL_WINDOW_BORDERLESS);
  SDL_Window* window = SDL_CreateWindow(Latin1ToUtf8(shape.title).c_str(), x, y,
                                        Positive(f.width), Positive(f.height), flags);
  if (!window) return nullptr;
  BlackUnderneath(window);
  SDL_ShowWindow(window);
  return std::make_unique<SurfaceWindow>(window, shape.captioned ? Kind::Captioned : Kind::Borderless);
}

std::unique_ptr<SurfaceWindow> SurfaceWindow::Adopt(SDL_Window* window) {
  return std::make_unique<SurfaceWindow>(window, Kind::Foreign);
}

SurfaceWindow::~SurfaceWindow() {
  if (window_) SDL_DestroyWindow(window_);
}

void SurfaceWindow::Move(const Box& frame) {
  if (kind_ == Kind::Foreign) return;
  SDL_SetWindowSize(window_, Positive(frame.width), Positive(frame.height));
  SDL_SetWindowPosition(window_, frame.x, frame.y);
}

PixelBuffer SurfaceWindow::Pixels() {
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s) return {};
  const bool direct = s->format->format == kDrawingFormat;
  const bool fresh = s != surface_ || s->pixels != surfacePixels_;
  surface_ = s;
  surfacePixels_ = s->pixels;
  const auto count = static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h);
  if (direct) {
    if (fresh) std::memset(s->pixels, 0, static_cast<std::size_t>(s->pitch) * s->h);
    copy_.clear();
    return {static_cast<std::uint32_t*>(s->pixels), s->w, s->h,
            s->pitch / static_cast<int>(sizeof(std::uint32_t))};
  }
  if (fresh || copy_.size() != count) copy_.assign(count, 0);
  return {copy_.data(), s->w, s->h, s->w};
}

void SurfaceWindow::Present(const Box& area) {
  if (!surface_) return;
  const int left = std::max(area.x, 0);
  const int top = std::max(area.y, 0);
  const int right = std::min(area.x + area.width, surface_->w);
  const int bottom = std::min(area.y + area.height, surface_->h);
  if (left >= right || top >= bottom) return;
  if (!copy_.empty()) {
    const std::size_t from = static_cast<std::size_t>(top) * surface_->w + left;
    auto* to = static_cast<Uint8*>(surface_->pixels) + static_cast<std::size_t>(top) * surface_->pitch +
               static_cast<std::size_t>(left) * surface_->format->BytesPerPixel;
    SDL_ConvertPixels(right - left, bottom - top, kDrawingFormat, &copy_[from],
                      surface_->w * static_cast<int>(sizeof(std::uint32_t)), surface_->format->format,
                      to, surface_->pitch);
  }
  const SDL_Rect rect{left, top, right - left, bottom - top};
  SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
}

}  // namespace kelvo::display::sdl
