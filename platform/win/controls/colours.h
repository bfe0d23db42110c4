// The colours a control paints in, as its parent chooses them.
#pragma once

#include <windows.h>

namespace kelvo::win {

// Asks the control's parent for the colours of `dc` and the brush of the background; the
// default window procedure answers for a parent that does not.
HBRUSH ControlBrush(HWND control, HDC dc, int type);
// The control's client area filled with that brush, and `dc` set for text over it: transparent,
// and grey while the control is disabled.
void PaintTextBackground(HWND control, HDC dc, int type);

}  // namespace kelvo::win
