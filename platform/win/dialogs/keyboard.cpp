// The dialog keyboard: Tab and Shift+Tab through the tab stops, Enter for the default or the
// focused push button, Escape for Cancel. Every other message for the dialog is dispatched here.
#include "platform/win/dialogs/dialog_record.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

// A button's command as if it had been clicked; a disabled button only beeps.
void PressButton(HWND dialog, int id, HWND button) {
  if (button && !IsWindowEnabled(button)) {
    MessageBeep(0);
    return;
  }
  SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id),
              MAKELPARAM(HandleValue(button), BN_CLICKED));
}

void PressDefault(HWND dialog, HWND target, LRESULT code) {
  if (IsPushButton(code)) {
    PressButton(dialog, GetDlgCtrlID(target), target);
    return;
  }
  const LRESULT defId = SendMessage(dialog, DM_GETDEFID, 0, 0);
  const int id = HIWORD(defId) == DC_HASDEFID ? LOWORD(defId) : IDOK;
  PressButton(dialog, id, GetDlgItem(dialog, id));
}

// True when the key was the dialog's to handle.
bool HandleDialogKey(HWND dialog, const MSG& msg) {
  const LRESULT code = SendMessage(msg.hwnd, WM_GETDLGCODE, msg.wParam, 0);
  if (code & DLGC_WANTALLKEYS) return false;
  switch (msg.wParam) {
    case VK_TAB:
      if (code & DLGC_WANTTAB) return false;
      FocusControl(NextTabStop(dialog, GetFocus(), GetKeyState(VK_SHIFT) < 0));
      return true;
    case VK_RETURN: PressDefault(dialog, msg.hwnd, code); return true;
    case VK_ESCAPE: PressButton(dialog, IDCANCEL, GetDlgItem(dialog, IDCANCEL)); return true;
    default: return false;
  }
}

}  // namespace

BOOL IsDialogMessage(HWND dialog, LPMSG msg) {
  if (!msg || !DialogOf(dialog) || !IsSelfOrDescendant(msg->hwnd, dialog)) return FALSE;
  if (msg->message != WM_KEYDOWN || !HandleDialogKey(dialog, *msg)) {
    TranslateMessage(msg);
    DispatchMessage(msg);
  }
  if (const DialogRecord* d = DialogOf(dialog); d && GetFocus() != d->trackedFocus)
    TrackDefaultButton(dialog);
  return TRUE;
}
