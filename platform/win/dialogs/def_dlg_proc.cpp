// The default handling of a dialog window's messages, after its dialog procedure.
#include "platform/win/dialogs/dialog_record.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

// Messages whose answer is the dialog procedure's own result, not DWL_MSGRESULT.
bool AnswersDirectly(UINT message) { return message == WM_INITDIALOG || message == WM_CTLCOLOR; }

void RestoreFocus(HWND dialog, DialogRecord& d) {
  const HWND saved = ControlOf(dialog, d.savedFocus) ? d.savedFocus : FirstTabStop(dialog);
  FocusControl(saved);
}

}  // namespace

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogRecord* d = DialogOf(dialog);
  if (d && d->proc) {
    d->msgResult = 0;
    const BOOL handled = d->proc(dialog, message, wParam, lParam);
    d = DialogOf(dialog);  // the procedure may have destroyed the dialog
    if (handled) return AnswersDirectly(message) ? handled : d ? d->msgResult : 0;
    if (!d) return 0;
  }
  if (!d) return DefWindowProc(dialog, message, wParam, lParam);
  switch (message) {
    case WM_CLOSE:
      PostMessage(dialog, WM_COMMAND, IDCANCEL,
                  MAKELPARAM(HandleValue(GetDlgItem(dialog, IDCANCEL)), BN_CLICKED));
      return 0;
    case WM_ACTIVATE:
      if (wParam == WA_INACTIVE && ControlOf(dialog, GetFocus())) d->savedFocus = GetFocus();
      return 0;
    case WM_SETFOCUS: RestoreFocus(dialog, *d); return 0;
    case DM_GETDEFID: return MAKELONG(d->defId, DC_HASDEFID);
    case DM_SETDEFID:
      d->defId = wParam;
      TrackDefaultButton(dialog);
      return TRUE;
    default: return DefWindowProc(dialog, message, wParam, lParam);
  }
}
