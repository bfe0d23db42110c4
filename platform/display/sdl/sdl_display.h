// The display on a real screen, through SDL2.
#pragma once

#include <memory>
#include <string>

#include "platform/display/display.h"

namespace kelvo::display {

// Opens the screen; null with `error` set when there is none to open, or it can show nothing.
std::unique_ptr<Display> OpenSdlDisplay(const OpenRequest& request, std::string& error);

}  // namespace kelvo::display
