// The classes of the predefined controls, which every program finds registered.
#include "platform/win/controls/controls.h"
#include "platform/win/controls/edit.h"
#include "platform/win/controls/scroll_bar.h"
#include "platform/win/controls/static.h"

namespace kelvo::win {

void RegisterControlClasses() {
  struct ControlClass {
    LPCSTR name;
    WNDPROC proc;
  };
  // No background brush: each control paints its own, in its parent's colours.
  const ControlClass classes[] = {
      {"EDIT", EditWindowProc},
      {"SCROLLBAR", ScrollBarWindowProc},
      {"STATIC", StaticWindowProc},
  };
  for (const ControlClass& c : classes) {
    WNDCLASS wc{};
    wc.lpfnWndProc = c.proc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = c.name;
    RegisterClass(&wc);
  }
}

}  // namespace kelvo::win
