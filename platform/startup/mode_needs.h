// What the platform must know of the program's mode before the program has read its command
// line: the display's loss may end the process at any moment, even before WinMain.
#pragma once

#include <string_view>

#include "platform/display/display.h"

namespace kelvo::startup {

struct ModeNeeds {
  // The settings dialog ("/c", "-c") ends with 1 however it ends, the saver with 0.
  display::OpenRequest display;
};

ModeNeeds NeedsOf(std::string_view commandLine);

}  // namespace kelvo::startup
