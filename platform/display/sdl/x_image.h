// The pixels of a window whose pixel format SDL's window surface does not know, as on a 30-bit
// screen: drawn as 32-bit XRGB here and put to the X server as an image of the window's own
// visual.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <SDL.h>

#include "platform/display/display.h"

struct _XImage;

namespace kelvo::display::sdl {

class XImageOutput {
 public:
  // Null unless the window is an X window of a true-colour visual.
  static std::unique_ptr<XImageOutput> For(SDL_Window* window);
  struct Target;  // the X window, its visual and a graphics context to draw with
  explicit XImageOutput(std::unique_ptr<Target> target);
  ~XImageOutput();
  XImageOutput(const XImageOutput&) = delete;
  XImageOutput& operator=(const XImageOutput&) = delete;

  // The drawing pixels for a window of this size, black when they are new.
  PixelBuffer Pixels(int width, int height);
  void Present(const Box& area);

 private:
  std::unique_ptr<Target> target_;
  std::uint32_t red_[256];  // each channel's 8-bit value as the visual's bits
  std::uint32_t green_[256];
  std::uint32_t blue_[256];
  std::vector<std::uint32_t> pixels_;
  int width_ = 0;
  int height_ = 0;
  _XImage* image_ = nullptr;  // the window's size, in the visual's format
};

}  // namespace kelvo::display::sdl
