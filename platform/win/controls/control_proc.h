// What the window procedures of the controls with a state of their own (EDIT, SCROLLBAR) share:
// the state made at WM_CREATE, the default procedure for a window that has none, the paint, the
// background left to the paint, and a repaint when the control is enabled or disabled. Every
// other message goes to the control's own `Handle`, with its state.
#pragma once

#include <memory>

#include "platform/win/core/control_state.h"
#include "platform/win/windows.h"

namespace kelvo::win {

template <class State, void (*Paint)(HWND), LRESULT (*Handle)(HWND, State&, UINT, WPARAM, LPARAM)>
LRESULT ControlWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    *ControlStateSlot(window) = std::make_unique<State>();
    return 0;
  }
  State* state = ControlStateOf<State>(window);
  if (!state) return DefWindowProc(window, message, wParam, lParam);
  switch (message) {
    case WM_PAINT: Paint(window); return 0;
    case WM_ERASEBKGND: return 1;  // the paint fills the background
    case WM_ENABLE: InvalidateRect(window, nullptr, FALSE); return 0;
    default: return Handle(window, *state, message, wParam, lParam);
  }
}

}  // namespace kelvo::win
