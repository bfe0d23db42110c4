// The least a client that shows something new at each refresh asks of the machine: it wakes 60
// times a second and has the X server draw one pixel in the screen's middle row, with no round
// trip. Measured beside the saver, it is the floor of "CPU ms per second" on this machine.
//   refresh_floor
#include <X11/Xlib.h>

#include "refresh_pace.h"

int main() {
  Display* x = XOpenDisplay(nullptr);
  if (!x) return 1;
  const int screen = DefaultScreen(x);
  const Window root = DefaultRootWindow(x);
  GC gc = XCreateGC(x, root, 0, nullptr);
  RefreshPace pace;
  for (unsigned long frame = 0;; ++frame) {
    XSetForeground(x, gc, (frame & 1) ? WhitePixel(x, screen) : 0xFFFF00);
    XDrawPoint(x, root, gc, DisplayWidth(x, screen) / 2, DisplayHeight(x, screen) / 2);
    XFlush(x);
    pace.SleepToNext();
  }
}
