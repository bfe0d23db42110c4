// What a desktop's window manager, panels and docks are told of a window before it is shown.
#pragma once

#include <SDL.h>

namespace kelvo::display::sdl {

// The X class "kelvo" / "Kelvo", which the desktop entries name.
void NameClass(SDL_Window* window);

// Asks for the full-screen state, above every other window (a panel's too), outside taskbars and
// pagers. Without a window manager nothing reads it, and the window's own size covers the screen.
void AskFullScreen(SDL_Window* window);

}  // namespace kelvo::display::sdl
