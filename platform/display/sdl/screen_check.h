// Whether the screen that SDL opened can show the program's pixels at all, asked once at the
// start so that a screen that cannot ends the program with one line, not as an invisible process.
#pragma once

#include <optional>
#include <string>

#include "platform/display/sdl/x11_screen.h"

namespace kelvo::display::sdl {

// Why the screen can show nothing; empty when it can. `coversScreen`: the program makes a window
// of the whole screen's size; `x`: the X screen, when one answered.
std::string WhyTheScreenShowsNothing(bool coversScreen, const std::optional<XScreen>& x);

}  // namespace kelvo::display::sdl
