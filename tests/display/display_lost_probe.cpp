// Opens the screen with one full-screen surface, says "ready" and waits for input, forever: the
// connection's loss must end it, with kLostExitCode.
#include <cstdio>
#include <string>

#include "platform/display/sdl/sdl_display.h"

using namespace kelvo::display;

int main() {
  constexpr int kLostExitCode = 42;
  std::string error;
  std::unique_ptr<Display> screen = OpenSdlDisplay({kLostExitCode, true, false, {}}, error);
  if (!screen) return 2;
  const SurfaceShape fullScreen{{0, 0, screen->ScreenWidth(), screen->ScreenHeight()}, false, ""};
  if (!screen->CreateSurface(fullScreen)) return 3;
  std::puts("ready");
  std::fflush(stdout);
  for (Event e;;) {
    screen->WaitEvent(-1);
    while (screen->PollEvent(e)) {
    }
  }
}
