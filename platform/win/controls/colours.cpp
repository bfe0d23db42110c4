#include "platform/win/controls/colours.h"

namespace kelvo::win {

HBRUSH ControlBrush(HWND control, HDC dc, int type) {
  const LPARAM which = MAKELPARAM(HandleValue(control), static_cast<WORD>(type));
  LRESULT answer = SendMessage(GetParent(control), WM_CTLCOLOR, HandleValue(dc), which);
  if (!answer) answer = DefWindowProc(control, WM_CTLCOLOR, HandleValue(dc), which);
  return MakeHandle<HBRUSH>(static_cast<WORD>(answer));
}

}  // namespace kelvo::win
