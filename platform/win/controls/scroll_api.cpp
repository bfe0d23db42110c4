// The position and range of a scroll-bar control (SB_CTL); windows of this system have no
// scroll bars of their own.
#include <algorithm>
#include <utility>

#include "platform/win/controls/scroll_bar.h"

using namespace kelvo::win;

namespace {

// Any bar but SB_CTL gives null, which the setters ignore and the getters answer with 0.
ScrollBarState* ControlBar(HWND window, int bar) {
  return bar == SB_CTL ? ScrollBarOf(window) : nullptr;
}

}  // namespace

int SetScrollPos(HWND window, int bar, int position, BOOL redraw) {
  ScrollBarState* s = ControlBar(window, bar);
  if (!s) return 0;
  const int previous = s->position;
  // std::clamp needs minimum <= maximum, which SetScrollRange keeps true by swapping reversed
  // bounds. In a range of 0 to 10, 15 is stored as 10.
  s->position = std::clamp(position, s->minimum, s->maximum);
  if (redraw && s->position != previous) InvalidateRect(window, nullptr, FALSE);
  return previous;
}

int GetScrollPos(HWND window, int bar) {
  const ScrollBarState* s = ControlBar(window, bar);
  return s ? s->position : 0;
}

void SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw) {
  ScrollBarState* s = ControlBar(window, bar);
  if (!s) return;
  if (minimum > maximum) std::swap(minimum, maximum);
  s->minimum = minimum;
  s->maximum = maximum;
  // A narrower range pulls the position in, without telling the parent: 80 becomes 50 when the
  // range shrinks to 0 to 50.
  s->position = std::clamp(s->position, minimum, maximum);
  if (redraw) InvalidateRect(window, nullptr, FALSE);
}

void GetScrollRange(HWND window, int bar, int* minimum, int* maximum) {
  const ScrollBarState* s = ControlBar(window, bar);
  // Either pointer may be null when the caller wants just one bound.
  if (minimum) *minimum = s ? s->minimum : 0;
  if (maximum) *maximum = s ? s->maximum : 0;
}
