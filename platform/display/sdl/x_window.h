// The X side of an SDL window: its connection and id, and its mapping.
#pragma once

#include <optional>

#include <SDL.h>

struct _XDisplay;

namespace kelvo::display::sdl {

struct XWindow {
  _XDisplay* connection = nullptr;
  unsigned long id = 0;
};

// Nothing where SDL's window is not an X window.
std::optional<XWindow> XWindowOf(SDL_Window* window);

// Maps the window and, where no window manager runs to give it, gives it the keyboard; returns
// when the server has done so, so that what other connections draw in it comes after. Unlike
// SDL's, it waits for no event, which a connection broken meanwhile would make endless.
void Map(const XWindow& window);

}  // namespace kelvo::display::sdl
