// The classes every program finds registered: the predefined controls and the dialog class.
#include "platform/gdi/wingdi.h"
#include "platform/win/dialogs/dialog_record.h"
#include "platform/win/controls/edit.h"
#include "platform/win/controls/scroll_bar.h"
#include "platform/win/controls/static.h"

namespace kelvo::win {

void RegisterSystemClasses() {
  struct SystemClass {
    LPCSTR name;
    WNDPROC proc;
    HBRUSH background;  // null: the control paints its own, in its parent's colours
  };
  const SystemClass classes[] = {
      {"EDIT", EditWindowProc, nullptr},
      {"SCROLLBAR", ScrollBarWindowProc, nullptr},
      {"STATIC", StaticWindowProc, nullptr},
      {kSystemDialogClass, DefDlgProc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))},
  };
  for (const SystemClass& c : classes) {
    WNDCLASS wc{};
    wc.lpfnWndProc = c.proc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = c.background;
    wc.lpszClassName = c.name;
    RegisterClass(&wc);
  }
}

}  // namespace kelvo::win
