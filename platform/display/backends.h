// The display backends, chosen by name. A backend is a folder beside this file with one
// implementation of `Display` (display.h), and one entry in the table of backends.cpp: its name,
// the call that opens it and whether it takes options.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/display.h"

namespace kelvo::display {

// The backend named by `choice`, "NAME" or "NAME:OPTIONS", opened with the options in
// `request.options`; for an empty choice `wayland` where only WAYLAND_DISPLAY is set, else the
// table's first (`sdl`). Null with `error` set when
// there is no such backend, it takes no options and was given some, or it cannot open.
std::unique_ptr<Display> OpenDisplay(std::string_view choice, OpenRequest request,
                                     std::string& error);

}  // namespace kelvo::display
