// The command line as Windows hands it to a screen saver, read before WinMain sees it.
#pragma once

#include <string_view>

namespace kelvo::win32 {

// The text after the program's name and the blanks that follow it, as WinMain gets it.
std::string_view ArgumentsOf(std::string_view commandLine);

// The window named by "/p 1234" (or "/p:1234", "-p", "/P"): the preview in the screen-saver
// settings; 0 when the arguments ask for no preview or name no window.
unsigned long long PreviewWindowOf(std::string_view arguments);

// The window named by "/c:1234" (or "/c 1234", "-c:1234"; a lower-case c, as configure mode
// asks): the screen-saver settings' page, which owns the settings dialog; 0 when none is named.
unsigned long long ConfigureOwnerOf(std::string_view arguments);

}  // namespace kelvo::win32
