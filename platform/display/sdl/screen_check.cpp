#include "platform/display/sdl/screen_check.h"

#include <string_view>

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kelvo::display::sdl {

namespace {

// SDL makes no window wider or taller.
constexpr int kLargestWindow = 16384;
// The screen's pixels are made from 32-bit colour; below this the dialog's greys run together.
constexpr int kFewestColourBits = 15;

constexpr std::string_view kDriversThatShowNothing[] = {"dummy", "offscreen"};

const char* VisualClassName(int visualClass) {
  switch (visualClass) {
    case StaticGray: return "StaticGray";
    case GrayScale: return "GrayScale";
    case StaticColor: return "StaticColor";
    case PseudoColor: return "PseudoColor";
    case TrueColor: return "TrueColor";
    default: return "DirectColor";
  }
}

std::string XScreenShortcoming(bool coversScreen) {
  ::Display* connection = XOpenDisplay(nullptr);
  if (!connection) return {};
  const int screen = DefaultScreen(connection);
  const int width = DisplayWidth(connection, screen);
  const int height = DisplayHeight(connection, screen);
  const int depth = DefaultDepth(connection, screen);
  const int visualClass = DefaultVisual(connection, screen)->c_class;
  XCloseDisplay(connection);
  if (depth < kFewestColourBits || (visualClass != TrueColor && visualClass != DirectColor))
    return "the screen has " + std::to_string(depth) + "-bit colour (" + VisualClassName(visualClass) +
           "); Kelvo draws in true colour of " + std::to_string(kFewestColourBits) + " bits or more";
  if (coversScreen && (width > kLargestWindow || height > kLargestWindow))
    return "the screen is " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels; a window can be at most " + std::to_string(kLargestWindow) + " wide and high";
  return {};
}

}  // namespace

std::string WhyTheScreenShowsNothing(bool coversScreen) {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver ? driver : "";
  for (std::string_view nowhere : kDriversThatShowNothing)
    if (name == nowhere) return "SDL's video driver \"" + std::string(name) + "\" shows nothing";
  return name == "x11" ? XScreenShortcoming(coversScreen) : std::string{};
}

}  // namespace kelvo::display::sdl
