// The SCROLLBAR control (horizontal): its range and position, its layout, its mouse tracking and
// the wheel. The control never moves its own thumb: its parent does, answering WM_HSCROLL.
#pragma once

#include <windows.h>

#include "platform/win/core/control_state.h"

namespace kelvo::win {

LRESULT ScrollBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

enum class ScrollPart { None, LineUp, LineDown, PageUp, PageDown, Thumb };

struct ScrollLayout {
  int width = 0;
  int height = 0;
  int arrow = 0;  // the width of each arrow box; the thumb is as wide
  int shaftLeft = 0;
  int shaftRight = 0;
  bool hasThumb = false;
  int thumbLeft = 0;

  int Travel() const { return shaftRight - shaftLeft - arrow; }
};

// Arrows at both ends, square while the bar is long enough; no thumb for an empty range or a
// shaft too short for it.
ScrollLayout LayoutScrollBar(int width, int height, int minimum, int maximum, int position);
ScrollPart HitTest(const ScrollLayout& layout, int x);
// The position a thumb whose left edge is at `thumbLeft` stands for, to the nearest.
int PositionAt(const ScrollLayout& layout, int minimum, int maximum, int thumbLeft);
// Is a dragging pointer near enough for the thumb to follow it? Within the bar widened by three
// thumb lengths at each end and by twice its height above and below; farther away the thumb
// goes back to where the drag began until the pointer returns.
bool FollowsDrag(const ScrollLayout& layout, int x, int y);

struct ScrollBarState : WindowExtra {
  int minimum = 0;
  int maximum = 0;
  int position = 0;
  // While the left button is held:
  ScrollPart pressed = ScrollPart::None;
  bool pointerOnPart = false;  // over the pressed arrow or page area
  int pointerX = 0;
  int grab = 0;       // where the thumb was taken, from its left edge
  int dragStart = 0;  // the position when the thumb was taken
  int trackThumbLeft = 0;
  int trackPosition = 0;
  int wheelTurn = 0;  // the part of a notch turned so far (WHEEL_DELTA a notch)

  ScrollLayout Layout(HWND window) const;
};

ScrollBarState* ScrollBarOf(HWND window);
void PaintScrollBar(HWND window);

}  // namespace kelvo::win
