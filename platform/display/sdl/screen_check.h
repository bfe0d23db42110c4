// Whether the screen that SDL opened can show the program's pixels at all, asked once at the
// start so that a screen that cannot ends the program with one line, not as an invisible process.
#pragma once

#include <string>

namespace kelvo::display::sdl {

// Why the screen can show nothing; empty when it can. `coversScreen`: the program makes a window
// of the whole screen's size.
std::string WhyTheScreenShowsNothing(bool coversScreen);

}  // namespace kelvo::display::sdl
