// A hostile X client, for the end-to-end tests: sends a window synthetic Expose, ConfigureNotify,
// PropertyNotify and ClientMessage events in turn, at most RATE a second, until it is ended or
// the window goes. Each position, time and payload differs from the last, so that nothing the
// receiver merges is an exact repeat. The window keeps the size it has. Prints "flooding" once
// the first events have reached the server, then each second how many it sent in it.
#include <time.h>

#include <cstdio>
#include <cstdlib>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

constexpr long kNanosecondsPerSecond = 1'000'000'000;
constexpr long kBatchNanoseconds = 1'000'000;  // sent in batches of a millisecond's share

bool windowGone = false;

int OnError(Display*, XErrorEvent* error) {
  windowGone = windowGone || error->error_code == BadWindow;
  return 0;
}

long Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * kNanosecondsPerSecond + t.tv_nsec;
}

XEvent Nth(Display* x, Window window, const XWindowAttributes& size, long n) {
  static const Atom state = XInternAtom(x, "_NET_WM_STATE", False);
  static const Atom noise = XInternAtom(x, "KELVO_FLOOD", False);
  XEvent e{};
  const int shift = static_cast<int>(n % 97);
  switch (n % 4) {
    case 0:
      e.xexpose = {Expose, 0, True, x, window, shift, shift, 10 + shift, 10 + shift, 0};
      break;
    case 1:
      e.xconfigure = {ConfigureNotify, 0,          True,        x, window, window, shift,
                      shift,           size.width, size.height, 0, None,   False};
      break;
    case 2:
      e.xproperty = {PropertyNotify,  0, True, x, window, state, static_cast<Time>(n),
                     PropertyNewValue};
      break;
    default:
      e.xclient.type = ClientMessage;
      e.xclient.window = window;
      e.xclient.message_type = noise;
      e.xclient.format = 32;
      e.xclient.data.l[0] = n;
      break;
  }
  return e;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s WINDOW RATE\n", argv[0]);
    return 2;
  }
  Display* x = XOpenDisplay(nullptr);
  if (!x) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  XSetErrorHandler(OnError);
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const long rate = std::atol(argv[2]);
  XWindowAttributes size{};
  if (!XGetWindowAttributes(x, window, &size)) {
    std::fprintf(stderr, "no window %s\n", argv[1]);
    return 1;
  }
  const long start = Now();
  long sent = 0;
  long counted = 0;
  long second = start;
  for (long batch = 0; !windowGone; ++batch) {
    // Behind the rate on a busy machine, it sends what it can and does not catch up in bursts.
    const long due = batch * kBatchNanoseconds;
    const long late = Now() - start - due;
    if (late < 0) {
      const timespec pause{0, -late};
      nanosleep(&pause, nullptr);
    }
    for (long i = 0; i < rate * kBatchNanoseconds / kNanosecondsPerSecond; ++i, ++sent) {
      XEvent e = Nth(x, window, size, sent);
      XSendEvent(x, window, False, NoEventMask, &e);
    }
    XSync(x, False);
    if (batch == 0) std::printf("flooding\n");
    if (Now() - second >= kNanosecondsPerSecond) {
      std::printf("%ld sent\n", sent - counted);
      counted = sent;
      second += kNanosecondsPerSecond;
    }
    std::fflush(stdout);
  }
  XCloseDisplay(x);
  return 0;
}
