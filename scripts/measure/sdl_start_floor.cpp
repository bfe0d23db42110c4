// The least a program that shows its picture through SDL does before the picture is seen: SDL
// loaded with every library Debian's build of it needs, its X video started as the saver starts
// it (without launching a session bus or reading the locale's compose table, as the saver does
// not), a borderless window of the screen's size and one pixel in its middle row presented
// through SDL's window surface; then it only waits. Measured beside the saver, its start to the
// first dots is the floor of the saver's on this machine.
//   sdl_start_floor
#include <cstdlib>

#include <SDL.h>

int main() {
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 0);
  setenv("XCOMPOSEFILE", "/dev/null", 1);
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_DisplayMode mode{};
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GetCurrentDisplayMode(0, &mode) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("", 0, 0, mode.w, mode.h, SDL_WINDOW_BORDERLESS);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface || SDL_LockSurface(surface) != 0) return 1;
  const SDL_Rect dot{mode.w / 2, mode.h / 2, 1, 1};
  SDL_FillRect(surface, &dot, SDL_MapRGB(surface->format, 255, 255, 0));
  SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurfaceRects(window, &dot, 1);
  for (SDL_Event e;;)
    if (SDL_WaitEvent(&e) && e.type == SDL_QUIT) return 0;
}
