#include "platform/display/sdl/window_manager_hints.h"

#include <iterator>

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kelvo::display::sdl {

namespace {

constexpr const char* kFullScreenStates[] = {"_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_ABOVE",
                                             "_NET_WM_STATE_SKIP_TASKBAR",
                                             "_NET_WM_STATE_SKIP_PAGER"};

bool XWindowOf(SDL_Window* window, ::Display*& connection, Window& x) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  connection = info.info.x11.display;
  x = info.info.x11.window;
  return true;
}

}  // namespace

void NameClass(SDL_Window* window) {
  ::Display* connection = nullptr;
  Window x = 0;
  if (!XWindowOf(window, connection, x)) return;
  char name[] = "kelvo";
  char kind[] = "Kelvo";
  XClassHint hint{name, kind};
  XSetClassHint(connection, x, &hint);
}

void AskFullScreen(SDL_Window* window) {
  ::Display* connection = nullptr;
  Window x = 0;
  if (!XWindowOf(window, connection, x)) return;
  constexpr int kCount = static_cast<int>(std::size(kFullScreenStates));
  Atom states[kCount];
  XInternAtoms(connection, const_cast<char**>(kFullScreenStates), kCount, False, states);
  // Set on the window before it is mapped, the initial state needs no message to the manager.
  XChangeProperty(connection, x, XInternAtom(connection, "_NET_WM_STATE", False), XA_ATOM, 32,
                  PropModeReplace, reinterpret_cast<unsigned char*>(states), kCount);
}

}  // namespace kelvo::display::sdl
