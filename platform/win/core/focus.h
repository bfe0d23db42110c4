// Input and focus: the active window, the keyboard focus, the mouse capture and the modifier
// keys held. They belong to focus.cpp; these calls are how the rest of the core changes them.
#pragma once

#include "platform/win/winuser.h"

namespace kelvo::win {

// A top-level window shown: it becomes the active window and takes the focus.
void Activate(HWND window);
// A window destroyed, hidden or disabled loses what it held, without messages where it is gone.
void WindowGone(HWND window);
void WindowHidden(HWND window);
void WindowDisabled(HWND window);
// The display's focus left or reached the surface of the top-level window `top`.
void SurfaceFocusLost(HWND top);
void SurfaceFocusGained(HWND top);
// The modifier keys held when the input message taken last was made.
void SetHeldKeys(unsigned held);
void ForgetFocus();

}  // namespace kelvo::win
