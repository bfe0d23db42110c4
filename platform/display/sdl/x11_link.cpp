#include "platform/display/sdl/x11_link.h"

#include <poll.h>

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace kelvo::display::sdl {

namespace {

// Xlib's own handler prints a line; the window system says what happened in its own words.
int QuietIoError(::Display*) { return 0; }

}  // namespace

void X11Link::Attach(SDL_Window* window) {
  if (connection_ || lost_) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  connection_ = info.info.x11.display;
  XSetIOErrorHandler(QuietIoError);
  // Returning from this handler, instead of Xlib's exit, leaves the connection dead but harmless.
  XSetIOErrorExitHandler(connection_, OnConnectionBroken, this);
}

void X11Link::OnConnectionBroken(_XDisplay*, void* link) { static_cast<X11Link*>(link)->lost_ = true; }

void X11Link::AwaitInput(int milliseconds, int wake) const {
  if (!connection_ || lost_) return;
  // poll passes over a negative descriptor.
  pollfd watched[] = {{ConnectionNumber(connection_), POLLIN, 0}, {wake, POLLIN, 0}};
  poll(watched, 2, milliseconds);
}

void X11Link::Bell() {
  if (!connection_ || lost_) return;
  XBell(connection_, 0);
  XFlush(connection_);
}

}  // namespace kelvo::display::sdl
