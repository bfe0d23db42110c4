// The window words this system keeps: the style, the control id and a dialog's message result.
#include "platform/win/dialog_record.h"

using namespace kelvo::win;

LONG GetWindowLong(HWND window, int index) {
  switch (index) {
    case GWL_STYLE: return static_cast<LONG>(GetWindowStyle(window));
    case GWL_ID: return GetDlgCtrlID(window);
    case DWL_MSGRESULT: {
      const DialogRecord* d = DialogOf(window);
      return d ? d->msgResult : 0;
    }
    default: return 0;
  }
}

LONG SetWindowLong(HWND window, int index, LONG value) {
  DialogRecord* d = DialogOf(window);
  if (index != DWL_MSGRESULT || !d) return 0;
  const LONG previous = d->msgResult;
  d->msgResult = value;
  return previous;
}
