// The active window, the keyboard focus, the mouse capture and the modifier keys held.
#include "platform/win/core/focus.h"

#include "platform/display/display.h"
#include "platform/win/core/window_record.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

HWND active = nullptr;
HWND focus = nullptr;
HWND capture = nullptr;
unsigned heldKeys = 0;  // display::Modifier bits, as of the input message taken last

constexpr int kHeld = -0x8000;  // the high bit of a 16-bit answer

}  // namespace

namespace kelvo::win {

void Activate(HWND window) {
  if (active == window) return;
  const bool appWasActive = active != nullptr;
  active = window;
  if (!appWasActive) SendMessage(window, WM_ACTIVATEAPP, 1, 0);
  SendMessage(window, WM_ACTIVATE, WA_ACTIVE, 0);
  // A focus already inside the window (a dialog's control) stays where it is.
  if (IsWindow(window) && TopLevelOf(focus) != window) SetFocus(window);
}

void WindowGone(HWND window) {
  if (focus == window) focus = nullptr;
  if (active == window) active = nullptr;
  if (capture == window) capture = nullptr;
}

void WindowHidden(HWND window) {
  if (active == window) active = nullptr;
  if (focus == window) focus = nullptr;
}

void WindowDisabled(HWND window) {
  if (IsSelfOrDescendant(capture, window)) capture = nullptr;
  // A disabled window cannot keep the keyboard.
  if (focus && IsSelfOrDescendant(focus, window)) SetFocus(nullptr);
}

void SurfaceFocusLost(HWND top) {
  if (active != top) return;
  active = nullptr;
  heldKeys = 0;  // keys released elsewhere are never seen here
  SendMessage(top, WM_ACTIVATE, WA_INACTIVE, 0);
  SendMessage(top, WM_ACTIVATEAPP, 0, 0);
  if (focus) {
    const HWND previous = focus;
    focus = nullptr;
    SendMessage(previous, WM_KILLFOCUS, 0, 0);
  }
}

void SurfaceFocusGained(HWND top) {
  if (active == top) return;
  active = top;
  SendMessage(top, WM_ACTIVATEAPP, 1, 0);
  SendMessage(top, WM_ACTIVATE, WA_ACTIVE, 0);
  if (!focus && IsWindow(top)) SetFocus(top);
}

void SetHeldKeys(unsigned held) { heldKeys = held; }

void ForgetFocus() {
  active = focus = capture = nullptr;
  heldKeys = 0;
}

}  // namespace kelvo::win

HWND GetActiveWindow() { return active; }

HWND GetFocus() { return focus; }

HWND SetFocus(HWND window) {
  if (window && (!FindWindow(window) || window == GetDesktopWindow())) return nullptr;
  const HWND previous = focus;
  if (previous == window) return previous;
  focus = window;
  if (previous && FindWindow(previous)) SendMessage(previous, WM_KILLFOCUS, HandleValue(window), 0);
  if (window && focus == window) SendMessage(window, WM_SETFOCUS, HandleValue(previous), 0);
  return previous;
}

HWND SetCapture(HWND window) {
  if (!FindWindow(window) || window == GetDesktopWindow()) return nullptr;
  const HWND previous = capture;
  capture = window;
  return previous;
}

BOOL ReleaseCapture() {
  capture = nullptr;
  return TRUE;
}

HWND GetCapture() { return capture; }

int GetKeyState(int virtualKey) {
  switch (virtualKey) {
    case VK_SHIFT: return (heldKeys & display::kShift) ? kHeld : 0;
    case VK_CONTROL: return (heldKeys & display::kControl) ? kHeld : 0;
    case VK_MENU: return (heldKeys & display::kAlt) ? kHeld : 0;
    default: return 0;
  }
}
