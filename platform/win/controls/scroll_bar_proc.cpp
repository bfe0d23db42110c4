// The SCROLLBAR control's window procedure: a press on an arrow or in the shaft scrolls and
// repeats while held, a drag of the thumb tracks, every release ends the scroll; each notch of
// the wheel scrolls a line, as the arrows do.
#include <algorithm>
#include <cstdlib>

#include "platform/win/controls/control_proc.h"
#include "platform/win/controls/scroll_bar.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

constexpr UINT kRepeatTimer = 1;
constexpr UINT kFirstRepeatMilliseconds = 400;
constexpr UINT kRepeatMilliseconds = 100;

int ClientX(LPARAM lParam) { return static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam))); }
int ClientY(LPARAM lParam) { return static_cast<std::int16_t>(HIWORD(static_cast<DWORD>(lParam))); }

WPARAM CodeOf(ScrollPart part) {
  switch (part) {
    case ScrollPart::LineUp: return SB_LINEUP;
    case ScrollPart::LineDown: return SB_LINEDOWN;
    case ScrollPart::PageUp: return SB_PAGEUP;
    default: return SB_PAGEDOWN;
  }
}

void Notify(HWND bar, WPARAM code, int position = 0) {
  SendMessage(GetParent(bar), WM_HSCROLL, code,
              MAKELPARAM(static_cast<WORD>(position), HandleValue(bar)));
}

// Is the pointer over the pressed arrow, or over its page area with the thumb not yet under it?
bool OnPressedPart(HWND bar, const ScrollBarState& s, int x, int y) {
  RECT client;
  GetClientRect(bar, &client);
  return y >= 0 && y < client.bottom && HitTest(s.Layout(bar), x) == s.pressed;
}

void Press(HWND bar, ScrollBarState& s, int x) {
  const ScrollLayout layout = s.Layout(bar);
  const ScrollPart part = HitTest(layout, x);
  if (part == ScrollPart::None) return;
  SetCapture(bar);
  s.pressed = part;
  s.pointerX = x;
  s.pointerOnPart = true;
  InvalidateRect(bar, nullptr, FALSE);
  if (part == ScrollPart::Thumb) {
    s.grab = x - layout.thumbLeft;
    s.trackThumbLeft = layout.thumbLeft;
    s.trackPosition = s.dragStart = s.position;
    return;
  }
  SetTimer(bar, kRepeatTimer, kFirstRepeatMilliseconds, nullptr);
  Notify(bar, CodeOf(part));
}

void Move(HWND bar, ScrollBarState& s, int x, int y) {
  s.pointerX = x;
  if (s.pressed == ScrollPart::Thumb) {
    const ScrollLayout layout = s.Layout(bar);
    const bool follows = FollowsDrag(layout, x, y);
    s.trackThumbLeft =
        follows ? std::clamp(x - s.grab, layout.shaftLeft, layout.shaftLeft + layout.Travel())
                : LayoutScrollBar(layout.width, layout.height, s.minimum, s.maximum, s.dragStart)
                      .thumbLeft;
    InvalidateRect(bar, nullptr, FALSE);
    const int position =
        follows ? PositionAt(layout, s.minimum, s.maximum, s.trackThumbLeft) : s.dragStart;
    if (position == s.trackPosition) return;
    s.trackPosition = position;
    Notify(bar, SB_THUMBTRACK, position);
    return;
  }
  const bool on = OnPressedPart(bar, s, x, y);
  if (on != s.pointerOnPart) InvalidateRect(bar, nullptr, FALSE);
  s.pointerOnPart = on;
}

void Repeat(HWND bar, ScrollBarState& s) {
  SetTimer(bar, kRepeatTimer, kRepeatMilliseconds, nullptr);
  // The parent has moved the thumb since: a page scroll stops once the thumb reaches the pointer.
  if (s.pointerOnPart && HitTest(s.Layout(bar), s.pointerX) == s.pressed)
    Notify(bar, CodeOf(s.pressed));
}

void Release(HWND bar, ScrollBarState& s) {
  const ScrollPart pressed = s.pressed;
  const int dropped = s.trackPosition;
  s.pressed = ScrollPart::None;
  KillTimer(bar, kRepeatTimer);
  ReleaseCapture();
  InvalidateRect(bar, nullptr, FALSE);
  if (pressed == ScrollPart::Thumb) Notify(bar, SB_THUMBPOSITION, dropped);
  if (IsWindow(bar)) Notify(bar, SB_ENDSCROLL);
}

// Whole notches scroll a line each, then end the scroll; a part of a notch waits for the rest.
void Wheel(HWND bar, ScrollBarState& s, WPARAM turn) {
  s.wheelTurn += static_cast<std::int16_t>(turn);
  const int notches = s.wheelTurn / WHEEL_DELTA;
  if (notches == 0) return;
  s.wheelTurn -= notches * WHEEL_DELTA;
  for (int i = 0; i < std::abs(notches) && IsWindow(bar); ++i)
    Notify(bar, notches > 0 ? SB_LINEUP : SB_LINEDOWN);
  if (IsWindow(bar)) Notify(bar, SB_ENDSCROLL);
}

LRESULT ScrollBarMessage(HWND bar, ScrollBarState& s, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      if (s.pressed == ScrollPart::None) Press(bar, s, ClientX(lParam));
      return 0;
    case WM_MOUSEMOVE:
      if (s.pressed != ScrollPart::None) Move(bar, s, ClientX(lParam), ClientY(lParam));
      return 0;
    case WM_TIMER:
      if (wParam == kRepeatTimer && s.pressed != ScrollPart::None) Repeat(bar, s);
      return 0;
    case WM_LBUTTONUP:
      if (s.pressed != ScrollPart::None) Release(bar, s);
      return 0;
    case WM_MOUSEWHEEL:
      if (s.pressed == ScrollPart::None) Wheel(bar, s, wParam);
      return 0;
    default: return DefWindowProc(bar, message, wParam, lParam);
  }
}

}  // namespace

namespace kelvo::win {

ScrollBarState* ScrollBarOf(HWND window) { return ControlStateOf<ScrollBarState>(window); }

LRESULT ScrollBarWindowProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
  return ControlWindowProc<ScrollBarState, PaintScrollBar, ScrollBarMessage>(bar, message, wParam,
                                                                             lParam);
}

}  // namespace kelvo::win
