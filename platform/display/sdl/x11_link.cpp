#include "platform/display/sdl/x11_link.h"

#include <poll.h>
#include <unistd.h>

#include <ctime>

#include <utility>

#include <X11/Xlib.h>

#include "platform/display/display.h"

namespace kelvo::display::sdl {

namespace {

int lossExitCode = 0;

// Only what is safe wherever Xlib noticed the loss: a write and _exit.
int EndProcess(::Display*) {
  if (write(STDERR_FILENO, kDisplayLostLine.data(), kDisplayLostLine.size()) < 0) {
    // Nothing is left to tell.
  }
  _exit(lossExitCode);
}

// Xlib's error handler is the process's: one link watches a foreign window at a time.
X11Link* watchingLink = nullptr;
XErrorHandler otherErrors = nullptr;

int OnError(::Display* connection, XErrorEvent* error) {
  if (watchingLink && (error->error_code == BadWindow || error->error_code == BadDrawable) &&
      watchingLink->TakeError(error->resourceid))
    return 0;
  return otherErrors ? otherErrors(connection, error) : 0;
}

struct HeldMask {
  unsigned x;
  Modifier held;
};

constexpr HeldMask kHeldMasks[] = {
    {ShiftMask, kShift},          {ControlMask, kControl},     {Button1Mask, kLeftButton},
    {Button2Mask, kMiddleButton}, {Button3Mask, kRightButton},
};

// The mask of a core button event's button, 0 for the wheel's and others without one.
unsigned ButtonMask(unsigned button) {
  return button >= Button1 && button <= Button5 ? Button1Mask << (button - Button1) : 0;
}

unsigned Held(unsigned xState) {
  unsigned held = 0;
  for (const HeldMask& m : kHeldMasks)
    if (xState & m.x) held |= m.held;
  return held;
}

}  // namespace

void EndProcessOnConnectionLoss(int exitCode) {
  lossExitCode = exitCode;
  XSetIOErrorHandler(EndProcess);
}

X11Link::~X11Link() {
  if (watchingLink != this) return;
  XSetErrorHandler(otherErrors);
  watchingLink = nullptr;
}

void X11Link::Attach(SDL_Window* window) {
  if (connection_) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  connection_ = info.info.x11.display;
  // The root window's new sizes come as events SDL passes on untouched.
  const Window root = DefaultRootWindow(connection_);
  XWindowAttributes attributes;
  if (XGetWindowAttributes(connection_, root, &attributes))
    XSelectInput(connection_, root, attributes.your_event_mask | StructureNotifyMask);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  // SDL may have reported keys held at its start before its events came here too.
  focusArrived_ = true;
  // Buttons held since before the window came are the server's to say: SDL saw no press.
  Window rootReturn, child;
  int rootX, rootY, x, y;
  unsigned state = 0;
  if (XQueryPointer(connection_, root, &rootReturn, &child, &rootX, &rootY, &x, &y, &state))
    pointerState_ = Held(state);
}

void X11Link::AwaitInput(std::int64_t microseconds, int wake) const {
  if (!connection_ || XEventsQueued(connection_, QueuedAlready) > 0) return;
  // ppoll passes over a negative descriptor.
  pollfd watched[] = {{ConnectionNumber(connection_), POLLIN, 0}, {wake, POLLIN, 0}};
  constexpr std::int64_t kPerSecond = 1'000'000;
  const timespec limit{static_cast<time_t>(microseconds / kPerSecond),
                       static_cast<long>(microseconds % kPerSecond * 1000)};
  ppoll(watched, 2, microseconds < 0 ? nullptr : &limit, nullptr);
}

bool X11Link::InputWaiting() const {
  if (!connection_) return true;
  pollfd server{ConnectionNumber(connection_), POLLIN, 0};
  return XEventsQueued(connection_, QueuedAlready) > 0 || poll(&server, 1, 0) == 1;
}

void X11Link::Bell() {
  if (!connection_) return;
  XBell(connection_, 0);
  XFlush(connection_);
}

void X11Link::WatchForeign(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  foreign_ = info.info.x11.window;
  if (!watchingLink) otherErrors = XSetErrorHandler(OnError);
  watchingLink = this;
  // SDL selects nothing on a window it did not make; its size must reach SDL as on its own.
  XWindowAttributes attributes;
  if (XGetWindowAttributes(info.info.x11.display, foreign_, &attributes))
    XSelectInput(info.info.x11.display, foreign_, attributes.your_event_mask | StructureNotifyMask);
}

bool X11Link::TakeError(unsigned long resource) {
  if (resource != foreign_) return false;
  foreignGone_ = true;
  return true;
}

void X11Link::Note(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11 || !connection_) return;
  const XEvent& e = message.msg.x11.event;
  switch (e.type) {
    case DestroyNotify:
      // Seen here whatever the window's size, where an error of drawing needs a drawing.
      if (foreign_ && e.xdestroywindow.window == foreign_) foreignGone_ = true;
      break;
    case ConfigureNotify:
      if (e.xconfigure.window == DefaultRootWindow(connection_))
        newScreenSize_ = Box{0, 0, e.xconfigure.width, e.xconfigure.height};
      break;
    case MotionNotify:
      pointerState_ = Held(e.xmotion.state);
      entered_.reset();
      break;
    // A button event's state is the one before it; SDL passes over the release of a button whose
    // press it did not see.
    case ButtonPress: pointerState_ = Held(e.xbutton.state | ButtonMask(e.xbutton.button)); break;
    case ButtonRelease:
      pointerState_ = Held(e.xbutton.state & ~ButtonMask(e.xbutton.button));
      break;
    case FocusIn:
    case KeymapNotify: focusArrived_ = true; break;
    case KeyPress: focusArrived_ = false; break;
    case EnterNotify:
      pointerState_ = Held(e.xcrossing.state);
      // Another window's grab ends, as when a button held since before the saver came is let go.
      if (e.xcrossing.mode == NotifyUngrab) entered_ = {e.xcrossing.x, e.xcrossing.y};
      break;
    default: break;
  }
}

bool X11Link::MadeUpByEntering(int x, int y) {
  const bool madeUp = entered_ && entered_->first == x && entered_->second == y;
  entered_.reset();
  return madeUp;
}

std::optional<Box> X11Link::NewScreenSize() { return std::exchange(newScreenSize_, std::nullopt); }

}  // namespace kelvo::display::sdl
