// The colours that the default window procedure gives a control whose parent chooses none.
#pragma once

#include "platform/win/windlg.h"

namespace kelvo::win {

// DefWindowProc's answer to WM_CTLCOLOR: window colours, a grey shaft for a scroll bar.
LRESULT DefaultControlColours(HDC dc, int type);

}  // namespace kelvo::win
