// SDL's keys and modifier state in the terms of the display interface.
#pragma once

#include <SDL.h>

namespace kelvo::display::sdl {

// The virtual-key code (platform/windef/virtual_keys.h) of a key; 0 for a key that has none.
int VirtualKeyOf(const SDL_Keysym& key);

// The Modifier bits of SDL's keyboard modifier state.
unsigned ModifiersOf(Uint16 keyModifiers);

}  // namespace kelvo::display::sdl
