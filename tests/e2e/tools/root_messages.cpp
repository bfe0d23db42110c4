// What programs ask of a window manager, for the end-to-end tests: every message sent to the root
// window, printed as a line "NAME WINDOW D0 D1 D2 D3 D4" (the window in decimal, as xdotool
// prints it). Prints "listening" once the server delivers them to it; runs until it is ended.
#include <cstdio>

#include <X11/Xlib.h>

int main() {
  Display* x = XOpenDisplay(nullptr);
  if (!x) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  // A message for the manager goes to whoever selects either of its masks; only the manager may
  // take the redirection.
  XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
  XSync(x, False);
  std::printf("listening\n");
  std::fflush(stdout);
  for (;;) {
    XEvent e;
    XNextEvent(x, &e);
    if (e.type != ClientMessage || e.xclient.format != 32) continue;
    char* name = XGetAtomName(x, e.xclient.message_type);
    const long* d = e.xclient.data.l;
    std::printf("%s %lu %ld %ld %ld %ld %ld\n", name ? name : "?", e.xclient.window, d[0], d[1],
                d[2], d[3], d[4]);
    std::fflush(stdout);
    if (name) XFree(name);
  }
}
