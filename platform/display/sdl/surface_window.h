// One surface: an SDL window and the pixels drawn for it. Drawing goes straight into the window's
// own pixels when they are 32-bit XRGB; otherwise into a copy converted at each present.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <SDL.h>

#include "platform/display/display.h"

namespace kelvo::display::sdl {

class SurfaceWindow {
 public:
  // A new window of the requested shape on a screen of the given size; null when SDL has none.
  // One without a caption is a borderless window, which covers the screen when made its size: a
  // full-screen mode would wait for a window manager that may not be there.
  static std::unique_ptr<SurfaceWindow> Create(const SurfaceShape& shape, int screenWidth,
                                               int screenHeight);
  // A window made by someone else, which is drawn in but never moved.
  static std::unique_ptr<SurfaceWindow> Adopt(SDL_Window* window);

  enum class Kind { Captioned, Borderless, Foreign };
  SurfaceWindow(SDL_Window* window, Kind kind) : window_(window), kind_(kind) {}
  ~SurfaceWindow();
  SurfaceWindow(const SurfaceWindow&) = delete;
  SurfaceWindow& operator=(const SurfaceWindow&) = delete;

  // Forgets the window without asking X to destroy it, for when X is gone.
  void Abandon() { window_ = nullptr; }
  SDL_Window* Window() const { return window_; }
  SurfaceId Id() const { return static_cast<SurfaceId>(SDL_GetWindowID(window_)); }
  bool Captioned() const { return kind_ == Kind::Captioned; }

  void Move(const Box& frame);
  PixelBuffer Pixels();
  void Present(const Box& area);

 private:
  SDL_Window* window_;
  Kind kind_;
  SDL_Surface* surface_ = nullptr;  // the window's pixels as last fetched
  void* surfacePixels_ = nullptr;   // to know a freshly made one, which must start black
  std::vector<std::uint32_t> copy_;  // drawn here when the window's pixels are not XRGB
};

}  // namespace kelvo::display::sdl
