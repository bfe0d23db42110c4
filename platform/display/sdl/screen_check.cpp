/*
 * Finds the reason, worded for the user, why the opened screen cannot show the program. The SDL
 * driver's name is judged first; then, on x11 with a known X screen, the colour depth, visual
 * class and size. SDL's video must be open before the call, as the driver's name comes from there.
 */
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
    // DirectColor is the one X visual class not listed above.
    default: return "DirectColor";
  }
}

std::string XScreenShortcoming(bool coversScreen, const XScreen& x) {
  // Depth and class must both fit: 24-bit PseudoColor is refused, and so is 8-bit TrueColor.
  if (x.depth < kFewestColourBits || (x.visualClass != TrueColor && x.visualClass != DirectColor))
    return "the screen has " + std::to_string(x.depth) + "-bit colour (" +
           VisualClassName(x.visualClass) + "); Kelvo draws in true colour of " +
           std::to_string(kFewestColourBits) + " bits or more";
  // Size counts only when a window must span the screen; 16384 pixels still pass, 16385 do not.
  if (coversScreen && (x.box.width > kLargestWindow || x.box.height > kLargestWindow))
    return "the screen is " + std::to_string(x.box.width) + " x " + std::to_string(x.box.height) +
           " pixels; a window can be at most " + std::to_string(kLargestWindow) + " wide and high";
  return {};
}

}  // namespace

std::string WhyTheScreenShowsNothing(bool coversScreen, const std::optional<XScreen>& x) {
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL gives null while no video driver is open, and a string_view must not be made from null.
  const std::string_view name = driver ? driver : "";
  for (std::string_view nowhere : kDriversThatShowNothing)
    if (name == nowhere) return "SDL's video driver \"" + std::string(name) + "\" shows nothing";
  return name == "x11" && x ? XScreenShortcoming(coversScreen, *x) : std::string{};
}

}  // namespace kelvo::display::sdl
