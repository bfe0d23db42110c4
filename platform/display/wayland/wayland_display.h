// The display on a Wayland compositor, natively: libwayland-client, shared-memory pictures and
// xkbcommon; nothing of SDL. The program's one screen is the box around every output, and a
// surface that covers it (the saver's) is shown on each output by a pane of its own: an overlay
// of the layer shell with the keyboard to itself where the compositor offers one, else a window
// set full screen on that output. Any other surface is a window of its own.
#pragma once

#include <memory>
#include <string>

#include "platform/display/display.h"

namespace kelvo::display {

// Connects to the compositor WAYLAND_DISPLAY names; null with `error` set when there is none, or
// it can show nothing.
std::unique_ptr<Display> OpenWaylandDisplay(const OpenRequest& request, std::string& error);

}  // namespace kelvo::display
