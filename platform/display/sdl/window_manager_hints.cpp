#include "platform/display/sdl/window_manager_hints.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/display/sdl/x_window.h"

namespace kelvo::display::sdl {

namespace {

constexpr const char* kFullScreenStates[] = {"_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_SKIP_TASKBAR",
                                             "_NET_WM_STATE_SKIP_PAGER"};
constexpr long kAddState = 1;
constexpr long kFromApplication = 1;  // a request's source: the window's own program

Atom Named(const XWindow& window, const char* name) {
  return XInternAtom(window.connection, name, False);
}

// A request to the window manager: a message to the root window about this window.
void Ask(const XWindow& window, const char* request, std::initializer_list<long> data) {
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = window.id;
  message.xclient.message_type = Named(window, request);
  message.xclient.format = 32;
  std::copy(data.begin(), data.end(), message.xclient.data.l);
  XSendEvent(window.connection, DefaultRootWindow(window.connection), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &message);
  XFlush(window.connection);
}

struct PropertyOf {
  unsigned long window;
  Atom property;
};

Bool IsChangeOf(::Display*, XEvent* event, XPointer wanted) {
  const auto* of = reinterpret_cast<const PropertyOf*>(wanted);
  return event->type == PropertyNotify && event->xproperty.window == of->window &&
         event->xproperty.atom == of->property;
}

// The X server's time now, as a property change of the window stamps it: the one way to learn it.
// The change appends nothing; the event is taken from the queue and the others are left to SDL.
Time ServerTime(const XWindow& window, Atom property) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(window.connection, window.id, &attributes) &&
      !(attributes.your_event_mask & PropertyChangeMask))
    XSelectInput(window.connection, window.id, attributes.your_event_mask | PropertyChangeMask);
  XChangeProperty(window.connection, window.id, property, XA_CARDINAL, 32, PropModeAppend, nullptr, 0);
  PropertyOf wanted{window.id, property};
  XEvent event;
  XIfEvent(window.connection, &event, IsChangeOf, reinterpret_cast<XPointer>(&wanted));
  return event.xproperty.time;
}

// The time the window was last given as the user's, 0 when none was.
long UserTime(const XWindow& window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  long time = 0;
  if (XGetWindowProperty(window.connection, window.id, Named(window, "_NET_WM_USER_TIME"), 0, 1, False,
                         XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
      type == XA_CARDINAL && format == 32 && count == 1)
    time = *reinterpret_cast<long*>(data);
  if (data) XFree(data);
  return time;
}

// Asks for the full-screen state to span the monitors at the screen's four edges, by their
// numbers in the X server's order, which SDL keeps.
void AskEveryMonitor(const XWindow& window) {
  const int count = SDL_GetNumVideoDisplays();
  if (count < 2) return;
  std::vector<SDL_Rect> monitors(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) SDL_GetDisplayBounds(i, &monitors[static_cast<std::size_t>(i)]);
  const auto furthest = [&](auto further) {
    return std::distance(monitors.begin(), std::min_element(monitors.begin(), monitors.end(), further));
  };
  const long top = furthest([](const SDL_Rect& a, const SDL_Rect& b) { return a.y < b.y; });
  const long bottom = furthest([](const SDL_Rect& a, const SDL_Rect& b) { return a.y + a.h > b.y + b.h; });
  const long left = furthest([](const SDL_Rect& a, const SDL_Rect& b) { return a.x < b.x; });
  const long right = furthest([](const SDL_Rect& a, const SDL_Rect& b) { return a.x + a.w > b.x + b.w; });
  Ask(window, "_NET_WM_FULLSCREEN_MONITORS", {top, bottom, left, right, kFromApplication});
}

}  // namespace

void NameClass(SDL_Window* window) {
  const std::optional<XWindow> x = XWindowOf(window);
  if (!x) return;
  char name[] = "kelvo";
  char kind[] = "Kelvo";
  XClassHint hint{name, kind};
  XSetClassHint(x->connection, x->id, &hint);
}

void AskFullScreen(SDL_Window* window) {
  const std::optional<XWindow> x = XWindowOf(window);
  if (!x) return;
  constexpr int kCount = static_cast<int>(std::size(kFullScreenStates));
  Atom states[kCount];
  XInternAtoms(x->connection, const_cast<char**>(kFullScreenStates), kCount, False, states);
  // Set on the window before it is mapped, the initial state needs no message to the manager.
  XChangeProperty(x->connection, x->id, Named(*x, "_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(states), kCount);
  // The start is the user's last action: a manager that keeps new windows from taking the focus
  // from one the user went to later compares the two.
  const Atom userTime = Named(*x, "_NET_WM_USER_TIME");
  const long now = static_cast<long>(ServerTime(*x, userTime));
  XChangeProperty(x->connection, x->id, userTime, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&now), 1);
}

void AskFocus(SDL_Window* window) {
  const std::optional<XWindow> x = XWindowOf(window);
  if (!x) return;
  Ask(*x, "_NET_ACTIVE_WINDOW", {kFromApplication, UserTime(*x), None});
  AskEveryMonitor(*x);
}

void AskAboveAll(SDL_Window* window) {
  if (const std::optional<XWindow> x = XWindowOf(window))
    Ask(*x, "_NET_WM_STATE", {kAddState, static_cast<long>(Named(*x, "_NET_WM_STATE_ABOVE")), 0,
                              kFromApplication});
}

}  // namespace kelvo::display::sdl
