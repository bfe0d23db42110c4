// What the window system needs of the drawing layer: contexts that draw into a window's part of
// a surface, and the area that drawing touched, so that only that area is presented.
#pragma once

#include "platform/display/display.h"
#include "platform/gdi/ink_map.h"
#include "platform/windef/windef.h"

namespace kelvo::gdi {

// A context drawing into `target` with its (0, 0) at `origin` (target coordinates), every pixel
// clipped to `clip` (target coordinates). 0 when no context can be had. `ink`, the surface's
// record of where it may hold ink, kept by the caller from one context to the next, lets
// drawing skip what cannot change a pixel; without it (or when it is not of the target's size)
// every pixel may hold ink.
HDC CreateSurfaceDC(const display::PixelBuffer& target, POINT origin, const RECT& clip,
                    InkMap* ink = nullptr);
// The bounding box, in target coordinates, of what drawing on `dc` has touched since it was
// made or since the last call; empty when nothing was touched.
RECT TakeTouchedArea(HDC dc);
// Deletes a context made by CreateSurfaceDC.
BOOL DeleteSurfaceDC(HDC dc);

// The display's font, which rasterises text; null (the start) makes the text calls fail.
void UseFont(display::FontRenderer* font);

}  // namespace kelvo::gdi
