/*
 * Takes over Xlib's conversion of four event types from the wire, so that events can be kept out
 * of the queue while Xlib reads them. SieveEventsOf installs Sort on the connection and lists the
 * windows to watch; Sort runs the converter it replaced, then asks Queued, which passes the event,
 * holds it or drops it. PutBackHeld moves the held ones into the queue without another pass
 * through Sort.
 */
#include "platform/display/sdl/x_event_sieve.h"

#include <algorithm>
#include <array>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xlibint.h>

#include "platform/display/sdl/x_window.h"

namespace kelvo::display::sdl {

namespace {

using WireToEvent = Bool (*)(::Display*, XEvent*, xEvent*);

constexpr std::array kSortedTypes{Expose, ConfigureNotify, PropertyNotify, ClientMessage};
// The protocols SDL answers; their messages say the same each time.
constexpr std::array<const char*, 3> kProtocols{"WM_DELETE_WINDOW", "WM_TAKE_FOCUS",
                                                "_NET_WM_PING"};

struct Sieve {
  ::Display* connection = nullptr;
  // The converters that Sort replaced, at the same index as their type in kSortedTypes.
  std::array<WireToEvent, kSortedTypes.size()> convert{};
  Atom wmProtocols = None;
  std::array<Atom, kProtocols.size()> protocols{};
  std::vector<unsigned long> watched;
  std::vector<XEvent> held;
};

Sieve sieve;

bool Watched(unsigned long window) {
  return std::find(sieve.watched.begin(), sieve.watched.end(), window) != sieve.watched.end();
}

// Two events of which the later makes the earlier say nothing more.
bool SameKind(const XEvent& a, const XEvent& b) {
  if (a.type != b.type || a.xany.window != b.xany.window) return false;
  switch (a.type) {
    // An event told to the root window has the root as xany.window, so the child it is about must
    // match too.
    case ConfigureNotify: return a.xconfigure.window == b.xconfigure.window;
    // The first value is the protocol: a ping replaces an earlier ping but not a close request.
    case ClientMessage: return a.xclient.data.l[0] == b.xclient.data.l[0];
    default: return true;
  }
}

void Hold(const XEvent& event) {
  auto same = std::find_if(sieve.held.begin(), sieve.held.end(),
                           [&](const XEvent& h) { return SameKind(h, event); });
  XEvent& kept = same == sieve.held.end() ? sieve.held.emplace_back(event) : (*same = event);
  // The last of a series of exposures, which stands for them all.
  if (kept.type == Expose) kept.xexpose.count = 0;
}

bool SpokenProtocol(const XClientMessageEvent& message) {
  return message.message_type == sieve.wmProtocols && message.format == 32 &&
         std::find(sieve.protocols.begin(), sieve.protocols.end(),
                   static_cast<Atom>(message.data.l[0])) != sieve.protocols.end();
}

// Whether the event goes into Xlib's queue now.
bool Queued(const XEvent& event) {
  switch (event.type) {
    // Holds for any window, watched or not: the flag marks an event made with XSendEvent.
    case PropertyNotify: return !event.xproperty.send_event;
    case ClientMessage:
      if (!Watched(event.xclient.window)) return true;
      if (SpokenProtocol(event.xclient)) Hold(event);
      return false;
    default:
      if (!Watched(event.xany.window)) return true;
      Hold(event);
      return false;
  }
}

Bool Sort(::Display* connection, XEvent* event, xEvent* wire) {
  const int type = wire->u.u.type & 0x7F;
  const auto at = std::find(kSortedTypes.begin(), kSortedTypes.end(), type);
  // False keeps the event out of the queue. The old converter goes first, since it fills in what
  // Queued reads.
  if (!sieve.convert[at - kSortedTypes.begin()](connection, event, wire)) return False;
  return Queued(*event);
}

}  // namespace

void SieveEventsOf(SDL_Window* window) {
  const std::optional<XWindow> x = XWindowOf(window);
  if (!x || (sieve.connection && sieve.connection != x->connection)) return;
  if (!sieve.connection) {
    sieve.connection = x->connection;
    for (std::size_t i = 0; i < kSortedTypes.size(); ++i)
      sieve.convert[i] = XESetWireToEvent(x->connection, kSortedTypes[i], Sort);
    // These round trips may already read events through Sort; nothing is watched yet, so
    // exposures, shapes and messages still pass.
    sieve.wmProtocols = XInternAtom(x->connection, "WM_PROTOCOLS", False);
    XInternAtoms(x->connection, const_cast<char**>(kProtocols.data()),
                 static_cast<int>(kProtocols.size()), False, sieve.protocols.data());
    sieve.watched.push_back(DefaultRootWindow(x->connection));
  }
  if (!Watched(x->id)) sieve.watched.push_back(x->id);
}

bool PutBackHeld() {
  if (sieve.held.empty()) return false;
  // Each goes to the head of the queue, so the one held last is read first.
  for (XEvent& event : sieve.held) XPutBackEvent(sieve.connection, &event);
  sieve.held.clear();
  return true;
}

}  // namespace kelvo::display::sdl
