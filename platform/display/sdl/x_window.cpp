#include "platform/display/sdl/x_window.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace kelvo::display::sdl {

namespace {

// A window manager says so on the root window.
bool WindowManagerRuns(::Display* connection) {
  const Atom check = XInternAtom(connection, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const bool says =
      XGetWindowProperty(connection, DefaultRootWindow(connection), check, 0, 1, False, XA_WINDOW,
                         &type, &format, &count, &after, &data) == Success &&
      type == XA_WINDOW && count == 1;
  if (data) XFree(data);
  return says;
}

}  // namespace

std::optional<XWindow> XWindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return XWindow{info.info.x11.display, info.info.x11.window};
}

void Map(const XWindow& window) {
  XMapRaised(window.connection, window.id);
  // Without a window manager the map is done before the next request: the window can be focused.
  if (!WindowManagerRuns(window.connection))
    XSetInputFocus(window.connection, window.id, RevertToNone, CurrentTime);
  XSync(window.connection, False);
}

}  // namespace kelvo::display::sdl
