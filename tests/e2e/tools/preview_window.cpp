// A daemon's preview window, for the end-to-end tests: made blue and mapped at the top-left, its
// id printed, then resized or destroyed as lines on stdin say ("resize W H", "destroy"); each
// done is answered "done" once the server has carried it out.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include <X11/Xlib.h>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
    return 2;
  }
  Display* x = XOpenDisplay(nullptr);
  if (!x) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  constexpr unsigned long kBlue = 0x3366AA;
  const Window window =
      XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, static_cast<unsigned>(std::atoi(argv[1])),
                          static_cast<unsigned>(std::atoi(argv[2])), 0, 0, kBlue);
  XMapWindow(x, window);
  XSync(x, False);
  std::cout << "0x" << std::hex << window << std::dec << std::endl;
  for (std::string line; std::getline(std::cin, line);) {
    std::istringstream words(line);
    std::string what;
    words >> what;
    if (what == "resize") {
      unsigned width = 0, height = 0;
      words >> width >> height;
      XResizeWindow(x, window, width, height);
    } else if (what == "destroy") {
      XDestroyWindow(x, window);
    }
    XSync(x, False);
    std::cout << "done" << std::endl;
  }
  XCloseDisplay(x);
  return 0;
}
