// A modal message box with the stop icon, over `parent` when there is one.
#pragma once

#include <string_view>

#include <SDL.h>

#include "platform/display/display.h"

namespace kelvo::display::sdl {

// Title and text are Latin-1; long lines of the text are wrapped. A box that cannot be shown
// answers No (or Ok). No process of the box outlives the program.
BoxAnswer ShowStopBox(SDL_Window* parent, std::string_view title, std::string_view text,
                      BoxButtons buttons);

}  // namespace kelvo::display::sdl
