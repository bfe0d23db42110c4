// The mouse cursor, the system metrics and the system's message box.
#include "platform/win/core/system_state.h"

using namespace kelvo;
using namespace kelvo::win;

int ShowCursor(BOOL show) {
  SystemState& s = State();
  s.cursorCount += show ? 1 : -1;
  if (s.screen) s.screen->SetCursorVisible(s.cursorCount >= 0);
  return s.cursorCount;
}

BOOL GetCursorPos(LPPOINT point) {
  SystemState& s = State();
  if (!s.screen || !point) return FALSE;
  s.screen->CursorPosition(point->x, point->y);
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
  SystemState& s = State();
  if (!s.screen) return 0;
  switch (index) {
    case SM_CXSCREEN: return s.screen->ScreenWidth();
    case SM_CYSCREEN: return s.screen->ScreenHeight();
    default: return 0;
  }
}

int MessageBox(HWND, LPCSTR text, LPCSTR caption, UINT type) {
  SystemState& s = State();
  if (!s.screen) return 0;
  const bool yesNo = (type & 0x0F) == MB_YESNO;
  // A box must be seen: the cursor shows while it is up, whatever the display count says.
  if (s.cursorCount < 0) s.screen->SetCursorVisible(true);
  const display::BoxAnswer answer = s.screen->ShowMessageBox(
      caption ? caption : "Error", text ? text : "", yesNo ? display::BoxButtons::YesNo : display::BoxButtons::Ok);
  if (s.cursorCount < 0) s.screen->SetCursorVisible(false);
  switch (answer) {
    case display::BoxAnswer::Yes: return IDYES;
    case display::BoxAnswer::No: return IDNO;
    default: return IDOK;
  }
}
