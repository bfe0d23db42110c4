#include "platform/display/sdl/x11_screen.h"

#include <X11/Xlib.h>

namespace kelvo::display::sdl {

std::optional<XScreen> ReadXScreen() {
  ::Display* connection = XOpenDisplay(nullptr);
  if (!connection) return std::nullopt;
  const int screen = DefaultScreen(connection);
  const XScreen facts{{0, 0, DisplayWidth(connection, screen), DisplayHeight(connection, screen)},
                      DefaultDepth(connection, screen),
                      DefaultVisual(connection, screen)->c_class};
  XCloseDisplay(connection);
  return facts;
}

}  // namespace kelvo::display::sdl
