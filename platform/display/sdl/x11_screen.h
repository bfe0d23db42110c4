// The whole X screen, every monitor of it, as one box.
#pragma once

#include <optional>

#include "platform/display/display.h"

namespace kelvo::display::sdl {

// The default screen's size, asked on a connection of its own before SDL has a window; nothing
// when no X server answers.
std::optional<Box> XScreenBox();

}  // namespace kelvo::display::sdl
