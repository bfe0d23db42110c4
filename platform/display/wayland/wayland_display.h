// The display on a Wayland compositor, natively: libwayland-client, shared-memory pictures and
// xkbcommon; nothing of SDL. The program's one screen is the box around every output, and a
// surface that covers it (the saver's) is shown on each output by a pane of its own: an overlay
// of the layer shell with the keyboard to itself where the compositor offers one, else a window
// set full screen on that output (or always, with the option "fullscreen"). Any other surface is a
// window of its own.
//
// Implemented: surfaces in memory, shown through shared-memory buffers paced by frame callbacks
// with only the presented areas copied and damaged; a wait for the next refresh that sleeps;
// keys through the compositor's keymap (xkbcommon) in the one key vocabulary, with the
// compositor's repeat; the pointer, its buttons and wheel; keyboard focus by surface; the refresh
// of the fastest output; the monotonic clock; the wake descriptor; the cursor hidden over the
// program's surfaces; the clipboard (wl_data_device); message boxes drawn by the backend in
// windows of their own; a window's own frame where the compositor draws none, its caption grey
// while the window has not the keyboard; the system font of fonts/.
// Missing: the bell. The compositor's loss is a DisplayLost event, and the compositor closing a
// pane (its output gone) a CloseRequest.
#pragma once

#include <memory>
#include <string>

#include "platform/display/display.h"

namespace kelvo::display {

// Connects to the compositor WAYLAND_DISPLAY names; null with `error` set when there is none, or
// it can show nothing.
std::unique_ptr<Display> OpenWaylandDisplay(const OpenRequest& request, std::string& error);

}  // namespace kelvo::display
