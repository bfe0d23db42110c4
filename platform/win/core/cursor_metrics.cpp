// The mouse cursor, the system metrics and the system's message box.
#include "platform/win/core/cursor.h"
#include "platform/win/core/screen.h"
#include "platform/win/winuser.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

int cursorCount = 0;  // the cursor shows while it is not negative

}  // namespace

void kelvo::win::RestoreCursor() {
  if (Screen() && cursorCount < 0) Screen()->SetCursorVisible(true);
  cursorCount = 0;
}

int ShowCursor(BOOL show) {
  cursorCount += show ? 1 : -1;
  if (Screen()) Screen()->SetCursorVisible(cursorCount >= 0);
  return cursorCount;
}

BOOL GetCursorPos(LPPOINT point) {
  if (!Screen() || !point) return FALSE;
  Screen()->CursorPosition(point->x, point->y);
  return TRUE;
}

// One arrow and one application icon serve every program.
HCURSOR LoadCursor(HINSTANCE, LPCSTR name) {
  return name == IDC_ARROW ? MakeHandle<HCURSOR>(1) : nullptr;
}

HICON LoadIcon(HINSTANCE, LPCSTR name) {
  return name == IDI_APPLICATION ? MakeHandle<HICON>(1) : nullptr;
}

int GetSystemMetrics(int index) {
  display::Display* screen = Screen();
  if (!screen) return 0;
  switch (index) {
    case SM_CXSCREEN: return screen->ScreenWidth();
    case SM_CYSCREEN: return screen->ScreenHeight();
    default: return 0;
  }
}

int MessageBox(HWND, LPCSTR text, LPCSTR caption, UINT type) {
  display::Display* screen = Screen();
  if (!screen) return 0;
  const bool yesNo = (type & 0x0F) == MB_YESNO;
  // A box must be seen: the cursor shows while it is up, whatever the display count says.
  if (cursorCount < 0) screen->SetCursorVisible(true);
  const display::BoxAnswer answer =
      screen->ShowMessageBox(caption ? caption : "Error", text ? text : "",
                             yesNo ? display::BoxButtons::YesNo : display::BoxButtons::Ok);
  if (cursorCount < 0) screen->SetCursorVisible(false);
  switch (answer) {
    case display::BoxAnswer::Yes: return IDYES;
    case display::BoxAnswer::No: return IDNO;
    default: return IDOK;
  }
}
