// The display backends, chosen by name. A backend is a folder beside this file with one
// implementation of `Display` (display.h), and one entry in the table of backends.cpp: its name
// and the call that opens it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/display.h"

namespace kelvo::display {

// The backend of that name opened, the table's first when the name is empty; null with `error`
// set when there is no such backend or it cannot open.
std::unique_ptr<Display> OpenDisplay(std::string_view name, const OpenRequest& request,
                                     std::string& error);

}  // namespace kelvo::display
