// The display on a real screen, through SDL2.
//
// Implemented: surfaces as X windows (or the window handed over in XSCREENSAVER_WINDOW), each
// 24-bit one drawn in place in an X shared-memory image; X's events in the one key vocabulary,
// those another client can send without end merged per window or dropped as Xlib reads them,
// and the refresh of the first monitor; SDL's performance counter as the clock; the wake
// descriptor, watched beside the X connection; X's cursor, SDL's message box with the stop
// icon, X's bell, the X clipboard; the system font of fonts/ (fontconfig and SDL_ttf).
// Missing: nothing. The X connection's loss ends the process, as neither Xlib nor SDL can go on
// without it.
#pragma once

#include <memory>
#include <string>

#include "platform/display/display.h"

namespace kelvo::display {

// Opens the screen; null with `error` set when there is none to open, or it can show nothing.
std::unique_ptr<Display> OpenSdlDisplay(const OpenRequest& request, std::string& error);

}  // namespace kelvo::display
