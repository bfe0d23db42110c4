// The frame a window draws itself where the compositor draws none: a black line round a grey
// border and, on top, a caption bar with the title, as a Windows dialog has: white on dark blue
// while the window has the keyboard, light grey on grey while it has not. A press on the caption
// moves the window.
#pragma once

#include <string_view>

#include "platform/display/display.h"

namespace kelvo::display::wayland {

struct FrameInsets {
  int left = 0;
  int top = 0;  // the caption bar with the border above it
  int right = 0;
  int bottom = 0;
};

FrameInsets FrameInsetsOf(FontRenderer& font);
// The frame of a window whose picture is `target` (frame and inside); the inside is left alone.
void DrawFrame(const PixelBuffer& target, FontRenderer& font, std::string_view title, bool active);
// Whether (x, y) of the picture lies on the caption bar.
bool OnCaption(FontRenderer& font, int width, int x, int y);

}  // namespace kelvo::display::wayland
