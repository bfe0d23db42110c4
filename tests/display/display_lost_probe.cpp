// Opens the screen with one full-screen surface, says "ready" and waits for input until the
// connection is lost; then checks that every call is harmless. Exit 0 when all went so.
#include <cstdio>
#include <string>

#include "platform/display/sdl/sdl_display.h"

using namespace kelvo::display;

namespace {

void AwaitLoss(Display& screen) {
  for (Event e;;) {
    screen.WaitEvent(-1);
    while (screen.PollEvent(e))
      if (e.type == EventType::DisplayLost) return;
  }
}

}  // namespace

int main() {
  std::string error;
  std::unique_ptr<Display> screen = OpenSdlDisplay(error);
  if (!screen) return 2;
  const SurfaceShape fullScreen{{0, 0, screen->ScreenWidth(), screen->ScreenHeight()}, false, ""};
  const SurfaceId id = screen->CreateSurface(fullScreen);
  if (!id) return 3;
  std::puts("ready");
  std::fflush(stdout);

  AwaitLoss(*screen);
  Event e;
  if (screen->PollEvent(e)) return 4;
  screen->WaitEvent(-1);
  if (screen->CreateSurface(fullScreen)) return 5;
  if (screen->Pixels(id).pixels) return 6;
  screen->Present(id, {0, 0, 10, 10});
  screen->MoveSurface(id, {0, 0, 10, 10});
  screen->SetCursorVisible(true);
  screen->Beep();
  int x, y;
  screen->CursorPosition(x, y);
  if (screen->ShowMessageBox("Kelvo", "gone", BoxButtons::YesNo) != BoxAnswer::No) return 7;
  screen->DestroySurface(id);
  screen.reset();
  return 0;
}
