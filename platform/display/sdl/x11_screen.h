// The default X screen as the program needs it before SDL has a window: its whole box, every
// monitor of it, and its colours.
#pragma once

#include <optional>

#include "platform/display/display.h"

namespace kelvo::display::sdl {

struct XScreen {
  Box box;
  int depth = 0;
  int visualClass = 0;  // of the default visual
};

// Read on a connection of its own; nothing when no X server answers.
std::optional<XScreen> ReadXScreen();

}  // namespace kelvo::display::sdl
