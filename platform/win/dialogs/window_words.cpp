// The one window word this system keeps: a dialog's message result.
#include "platform/win/dialogs/dialog_record.h"

using namespace kelvo::win;

LONG SetWindowLong(HWND window, int index, LONG value) {
  DialogRecord* d = DialogOf(window);
  if (index != DWL_MSGRESULT || !d) return 0;
  const LONG previous = d->msgResult;
  d->msgResult = value;
  return previous;
}
