/*
 * Covers the desktop with a popup and turns user activity into a request to close. SetupWindow
 * records the cursor's position, and DefWndProc measures mouse moves against it. WMSysCommand
 * answers one command itself and hands the others to DefWndProc. AnimateFrame does nothing here
 * and is there for derived classes to override.
 */
#include "saver/screen_saver_window.h"

DEFINE_RESPONSE_TABLE(TScreenSaverWindow, TWindow,
                      Response(WM_FIRST + WM_SYSCOMMAND, &TScreenSaverWindow::WMSysCommand))

TScreenSaverWindow::TScreenSaverWindow(TWindowsObject* parent, LPCSTR title, TModule* module)
    : TWindow(parent, title, module) {
  ShowCursor(FALSE);
  Attr.Style = WS_POPUP;
}

// ShowCursor keeps a count, so this call balances the one in the constructor.
TScreenSaverWindow::~TScreenSaverWindow() { ShowCursor(TRUE); }

// The close filter: input and loss of activation ask the window to close.
void TScreenSaverWindow::DefWndProc(RTMessage msg) {
  bool close = false;
  switch (msg.Message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: close = true; break;
    case WM_MOUSEMOVE:
      // Windows also sends mouse moves when the cursor has not moved, hence the comparison. The
      // halves are signed: 0xFFFB must read as -5.
      close = (static_cast<std::int16_t>(msg.LParamLo()) != CursorPos.x ||
               static_cast<std::int16_t>(msg.LParamHi()) != CursorPos.y) &&
              msg.WParam == 0;
      break;
    case WM_ACTIVATE:
    case WM_ACTIVATEAPP: close = msg.WParam == 0; break;
  }
  // Posted rather than sent, so the window still exists while the base class handles this message.
  if (close) PostMessage(HWindow, WM_CLOSE, 0, 0);
  TWindow::DefWndProc(msg);
}

void TScreenSaverWindow::GetWindowClass(WNDCLASS& wndClass) {
  TWindow::GetWindowClass(wndClass);
  wndClass.hIcon = nullptr;
  wndClass.style |= CS_SAVEBITS;
  wndClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

LPCSTR TScreenSaverWindow::GetClassName() { return "_OWLScreenSaverClass"; }

void TScreenSaverWindow::SetupWindow() {
  TWindow::SetupWindow();
  POINT cursor;
  GetCursorPos(&cursor);
  CursorPos = {static_cast<std::int16_t>(cursor.x), static_cast<std::int16_t>(cursor.y)};
  RECT desktop;
  GetWindowRect(GetDesktopWindow(), &desktop);
  MoveWindow(HWindow, desktop.left, desktop.top, desktop.right, desktop.bottom, TRUE);
}

void TScreenSaverWindow::AnimateFrame() {}

// The system's screen-saver command is answered here, so that no other saver starts over this one.
void TScreenSaverWindow::WMSysCommand(RTMessage msg) {
  // The system uses the low four bits itself: 0xF143 must still match 0xF140.
  if ((msg.WParam & 0xFFF0) == SC_SCREENSAVE)
    msg.Result = 1;
  else
    DefWndProc(msg);
}
