// Events that another X client may send without end, sorted as Xlib reads them, before they take
// a place in any queue: for the windows watched, exposures, new shapes and the window manager's
// requests are held, only the latest of each kind per window, until PutBackHeld hands them on;
// property events that no change made, and messages of no protocol the program speaks, are
// dropped. Whatever the rate of a flood, the queues then hold a few events per window, and a
// pump of SDL's ends once the connection has nothing more to read.
#pragma once

#include <SDL.h>

namespace kelvo::display::sdl {

// Sorts the events of the window's connection (one connection per process), and watches the
// window and its screen's root window.
void SieveEventsOf(SDL_Window* window);
// Puts the events held back at the front of Xlib's queue; true if there were any.
bool PutBackHeld();

}  // namespace kelvo::display::sdl
