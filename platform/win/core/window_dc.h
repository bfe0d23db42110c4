// Contexts on windows, and what their drawing changed on each surface until it is presented.
// The contexts belong to window_dc.cpp.
#pragma once

#include "platform/win/core/window_record.h"

namespace kelvo::win {

// A context on the window's client area, drawing only inside `area` (client coordinates).
HDC GetDCInside(HWND window, const RECT& area);
// Deletes the contexts on `window`, and on every window of its surface when it is a top-level
// window; null: every context.
void DropDCs(HWND window);
// What drawing changed on a surface, to be presented at the next yield.
void AddPendingPresent(Window& topLevel, const RECT& area);
// Everything on the surface that is not black, to be presented at the next yield: the screen
// shows black where nothing was presented.
void PresentInk(Window& topLevel);
// Presents what is pending on every surface.
void PresentPending();

}  // namespace kelvo::win
