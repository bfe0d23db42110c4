// The colours of the predefined controls and the brushes their parents give them.
#pragma once

#include "platform/win/windlg.h"

namespace kelvo::win {

// DefWindowProc's answer to WM_CTLCOLOR: window colours, a grey shaft for a scroll bar.
LRESULT DefaultControlColours(HDC dc, int type);
// Asks the control's parent for the colours of `dc` and the brush of the background.
HBRUSH ControlBrush(HWND control, HDC dc, int type);

}  // namespace kelvo::win
