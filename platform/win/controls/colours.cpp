/*
 * Gets a control's background brush by sending WM_CTLCOLOR to its parent, and prepares the
 * control's client area and device context for text.
 */
#include "platform/win/controls/colours.h"

namespace kelvo::win {

HBRUSH ControlBrush(HWND control, HDC dc, int type) {
  const LPARAM which = MAKELPARAM(HandleValue(control), static_cast<WORD>(type));
  LRESULT answer = SendMessage(GetParent(control), WM_CTLCOLOR, HandleValue(dc), which);
  if (!answer) answer = DefWindowProc(control, WM_CTLCOLOR, HandleValue(dc), which);
  // The brush handle travels in the low word of the answer.
  return MakeHandle<HBRUSH>(static_cast<WORD>(answer));
}

void PaintTextBackground(HWND control, HDC dc, int type) {
  RECT client;
  GetClientRect(control, &client);
  FillRect(dc, &client, ControlBrush(control, dc, type));
  // Comes after ControlBrush, because the parent may set a text colour of its own while answering.
  if (!IsWindowEnabled(control)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  SetBkMode(dc, TRANSPARENT);
}

}  // namespace kelvo::win
