// What a desktop's window manager, panels and docks are told of a window, and asked for it.
#pragma once

#include <SDL.h>

namespace kelvo::display::sdl {

// The X class "kelvo" / "Kelvo", which the desktop entries name.
void NameClass(SDL_Window* window);

// Before the map: asks to stay outside taskbars and pagers and for the full-screen state, unless
// a window manager would shrink that to one monitor of several, with the time of the start as
// the user's last action. Without a window manager nothing reads it, and the window's own size
// covers the screen.
void AskFullScreen(SDL_Window* window);

// After the map: asks for the focus, which a window manager may not give at map time to a window
// outside its taskbar, and for the full-screen state to span every monitor when there are several.
void AskFocus(SDL_Window* window);

// Once focused: asks to be above every other window, a panel's too. A window manager may put a
// full-screen window in its full-screen layer as it focuses it, under panels kept above all; the
// request after that lifts it over them.
void AskAboveAll(SDL_Window* window);

}  // namespace kelvo::display::sdl
