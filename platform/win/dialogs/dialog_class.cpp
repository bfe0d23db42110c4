// The class of a dialog whose template names none.
#include "platform/gdi/wingdi.h"
#include "platform/win/dialogs/dialog_record.h"
#include "platform/win/dialogs/dialogs.h"

namespace kelvo::win {

void RegisterDialogClass() {
  WNDCLASS wc{};
  wc.lpfnWndProc = DefDlgProc;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = kSystemDialogClass;
  RegisterClass(&wc);
}

}  // namespace kelvo::win
