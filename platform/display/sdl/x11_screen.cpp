#include "platform/display/sdl/x11_screen.h"

#include <X11/Xlib.h>

namespace kelvo::display::sdl {

std::optional<Box> XScreenBox() {
  ::Display* connection = XOpenDisplay(nullptr);
  if (!connection) return std::nullopt;
  const int screen = DefaultScreen(connection);
  const Box box{0, 0, DisplayWidth(connection, screen), DisplayHeight(connection, screen)};
  XCloseDisplay(connection);
  return box;
}

}  // namespace kelvo::display::sdl
