#include "platform/display/sdl/window_manager_hints.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xinerama.h>

#include "platform/display/sdl/x_window.h"

namespace kelvo::display::sdl {

namespace {

constexpr const char* kOutsideTaskbars[] = {"_NET_WM_STATE_SKIP_TASKBAR",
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
  XChangeProperty(window.connection, window.id, property, XA_CARDINAL, 32, PropModeAppend, nullptr,
                  0);
  PropertyOf wanted{window.id, property};
  XEvent event;
  XIfEvent(window.connection, &event, IsChangeOf, reinterpret_cast<XPointer>(&wanted));
  return event.xproperty.time;
}

// The 32-bit items of a window's property of the given type; nothing when it has none.
std::optional<std::vector<long>> Items(const XWindow& window, unsigned long of, Atom property,
                                       Atom kind) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::optional<std::vector<long>> items;
  if (XGetWindowProperty(window.connection, of, property, 0, 1024, False, kind, &type, &format,
                         &count, &after, &data) == Success &&
      type == kind && format == 32) {
    const auto* first = reinterpret_cast<const long*>(data);
    items.emplace(first, first + count);
  }
  if (data) XFree(data);
  return items;
}

// The time the window was last given as the user's, 0 when none was.
long UserTime(const XWindow& window) {
  const auto time = Items(window, window.id, Named(window, "_NET_WM_USER_TIME"), XA_CARDINAL);
  return time && time->size() == 1 ? time->front() : 0;
}

// The monitors, numbered as window managers number them; none where the server does not say.
std::vector<SDL_Rect> Monitors(const XWindow& window) {
  std::vector<SDL_Rect> monitors;
  int count = 0;
  XineramaScreenInfo* heads = XineramaIsActive(window.connection)
                                  ? XineramaQueryScreens(window.connection, &count)
                                  : nullptr;
  for (int i = 0; i < count; ++i)
    monitors.push_back({heads[i].x_org, heads[i].y_org, heads[i].width, heads[i].height});
  if (heads) XFree(heads);
  return monitors;
}

// A full-screen window covers one monitor unless the manager spans it over several on request;
// without a manager (no list of what one supports) the window's own size covers the screen.
bool FullScreenCoversAll(const XWindow& window) {
  if (Monitors(window).size() < 2) return true;
  const auto supported =
      Items(window, DefaultRootWindow(window.connection), Named(window, "_NET_SUPPORTED"), XA_ATOM);
  return !supported || std::find(supported->begin(), supported->end(),
                                 static_cast<long>(Named(window, "_NET_WM_FULLSCREEN_MONITORS"))) !=
                           supported->end();
}

// Asks for the full-screen state to span the monitors at the screen's four edges.
void AskEveryMonitor(const XWindow& window) {
  const std::vector<SDL_Rect> monitors = Monitors(window);
  if (monitors.size() < 2) return;
  const auto furthest = [&](auto further) {
    return std::distance(monitors.begin(),
                         std::min_element(monitors.begin(), monitors.end(), further));
  };
  const long top = furthest([](const SDL_Rect& a, const SDL_Rect& b) { return a.y < b.y; });
  const long bottom =
      furthest([](const SDL_Rect& a, const SDL_Rect& b) { return a.y + a.h > b.y + b.h; });
  const long left = furthest([](const SDL_Rect& a, const SDL_Rect& b) { return a.x < b.x; });
  const long right =
      furthest([](const SDL_Rect& a, const SDL_Rect& b) { return a.x + a.w > b.x + b.w; });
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
  std::vector<Atom> states(std::size(kOutsideTaskbars));
  XInternAtoms(x->connection, const_cast<char**>(kOutsideTaskbars), static_cast<int>(states.size()),
               False, states.data());
  // Where the state would shrink it to one monitor, the window keeps its own size over all.
  if (FullScreenCoversAll(*x)) states.insert(states.begin(), Named(*x, "_NET_WM_STATE_FULLSCREEN"));
  // Set on the window before it is mapped, the initial state needs no message to the manager.
  XChangeProperty(x->connection, x->id, Named(*x, "_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(states.data()), static_cast<int>(states.size()));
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
    Ask(*x, "_NET_WM_STATE",
        {kAddState, static_cast<long>(Named(*x, "_NET_WM_STATE_ABOVE")), 0, kFromApplication});
}

}  // namespace kelvo::display::sdl
