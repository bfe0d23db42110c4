// One surface: an SDL window and the pixels drawn for it. Drawing goes into an image of the
// window's size, put through shared memory, when its pixels are 32-bit XRGB; otherwise into SDL's pixels of the
// window, or into a copy converted at each present, by SDL or, for a format SDL's window surface
// does not know, into an X image of the window's visual. A new window is shown at its first
// present, with its first picture, or when the program first waits with nothing to present.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <SDL.h>

#include "platform/display/display.h"
#include "platform/display/sdl/x_image.h"
#include "platform/display/sdl/x_shm_image.h"

namespace kelvo::display::sdl {

class SurfaceWindow {
 public:
  // A new window of the requested shape on the given screen; null when SDL has none. One without
  // a caption that covers the screen is a full-screen window: made the screen's size, so that it
  // covers it without a window manager, and asking a window manager for the full-screen state.
  static std::unique_ptr<SurfaceWindow> Create(const SurfaceShape& shape, const Box& screen);
  // A window made by someone else, which is drawn in but never moved.
  static std::unique_ptr<SurfaceWindow> Adopt(SDL_Window* window);

  enum class Kind { Captioned, Borderless, FullScreen, Foreign };
  SurfaceWindow(SDL_Window* window, Kind kind)
      : window_(window), kind_(kind), shown_(kind == Kind::Foreign) {}
  ~SurfaceWindow();
  SurfaceWindow(const SurfaceWindow&) = delete;
  SurfaceWindow& operator=(const SurfaceWindow&) = delete;

  SDL_Window* Window() const { return window_; }
  SurfaceId Id() const { return static_cast<SurfaceId>(SDL_GetWindowID(window_)); }
  bool Captioned() const { return kind_ == Kind::Captioned; }
  bool Foreign() const { return kind_ == Kind::Foreign; }
  // The X server said so while it was drawn in.
  bool Gone() const { return shared_ && shared_->WindowGone(); }

  void Move(const Box& frame);
  // A full-screen window takes the screen's new size.
  void FollowScreen(const Box& screen);
  PixelBuffer Pixels();
  // Shows the areas, as one picture.
  void Present(std::span<const Box> areas);
  // Maps a window not shown yet.
  void Show();
  // The window has the keyboard focus.
  void Focused();

 private:
  PixelBuffer SharedPixels();
  PixelBuffer SurfacePixels(SDL_Surface* surface);
  void PresentOne(const Box& area);

  SDL_Window* window_;
  Kind kind_;
  bool shown_;
  std::unique_ptr<XShmImage> shared_;    // drawn in when the window's pixels allow it
  std::vector<Box> clipped_;             // the areas of a present inside the shared image
  bool shareable_ = true;                // until the server or the visual said no
  bool aboveAsked_ = false;              // once focused, a full-screen window asks to be above all
  SDL_Surface* surface_ = nullptr;       // the window's pixels as last fetched
  void* surfacePixels_ = nullptr;        // to know a freshly made one, which must start black
  std::vector<std::uint32_t> copy_;      // drawn here when the window's pixels are not XRGB
  std::unique_ptr<XImageOutput> image_;  // when SDL has no window surface for the visual
};

}  // namespace kelvo::display::sdl
