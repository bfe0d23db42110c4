/*
 * Translates between the coordinates the program uses and those of the system, in one of two modes
 * chosen by the stored preview window. The mode is looked up at each call, but a window keeps the
 * form it was created with, so the preview must be set before the first window is made. Top-level
 * windows made without a preview are also subclassed, with their original procedure kept in a
 * window property.
 */
#define KELVO_SAVER_SCREEN_ITSELF
#include <windows.h>

#include "platform/win32/virtual_screen.h"

namespace kelvo::win32 {
namespace {

HWND previewWindow = nullptr;

SIZE PreviewSize() {
  RECT client{};
  GetClientRect(previewWindow, &client);
  return {client.right - client.left, client.bottom - client.top};
}

// Read afresh at each call, so a changed monitor layout is followed. With a monitor 1920 wide to
// the left of the primary one, the origin is -1920, 0 and a system point -1900, 10 becomes 20, 10
// for the saver.
VirtualScreen Virtual() {
  return {{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN)},
          GetSystemMetrics(SM_CXVIRTUALSCREEN),
          GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

constexpr LPCSTR kOwnProc = "KelvoScreenWindowProc";

// The full-screen saver's window keeps the cursor hidden wherever the system would set one.
LRESULT CALLBACK HideCursorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Only the client area is handled here; TRUE ends the processing, so the class cursor is not put
  // back.
  if (message == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT) {
    SetCursor(nullptr);
    return TRUE;
  }
  const auto own = reinterpret_cast<WNDPROC>(GetPropA(window, kOwnProc));
  // The property has to go before the window does. The procedure was fetched above, so this last
  // message still reaches it.
  if (message == WM_NCDESTROY) RemovePropA(window, kOwnProc);
  return own ? CallWindowProcA(own, window, message, wParam, lParam)
             : DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

void UsePreviewScreen(HWND preview) { previewWindow = preview; }

int ScreenMetric(int index) {
  if (index == SM_CXSCREEN)
    return previewWindow ? PreviewSize().cx : GetSystemMetrics(SM_CXVIRTUALSCREEN);
  if (index == SM_CYSCREEN)
    return previewWindow ? PreviewSize().cy : GetSystemMetrics(SM_CYVIRTUALSCREEN);
  return GetSystemMetrics(index);
}

HWND ScreenWindow() { return previewWindow ? previewWindow : GetDesktopWindow(); }

// The screen's rectangle starts at 0, 0, as a desktop of one monitor did.
BOOL ScreenWindowRect(HWND window, LPRECT rect) {
  // The screen's window is the preview or the desktop, so one comparison serves both modes.
  if (window != ScreenWindow()) return GetWindowRect(window, rect);
  *rect = {0, 0, ScreenMetric(SM_CXSCREEN), ScreenMetric(SM_CYSCREEN)};
  return TRUE;
}

BOOL ScreenCursorPos(LPPOINT point) {
  if (!GetCursorPos(point)) return FALSE;
  if (!previewWindow) {
    const ScreenPoint saver = Virtual().ToSaver({point->x, point->y});
    *point = {saver.x, saver.y};
  }
  return TRUE;
}

BOOL MoveWindowOnScreen(HWND window, int x, int y, int width, int height, BOOL repaint) {
  // A child's position is relative to its parent and needs no shift. With an origin of -1920, 0, a
  // top-level window sent to 0, 0 lands at -1920, 0.
  if (!previewWindow && !(GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD)) {
    const ScreenPoint system = Virtual().ToSystem({x, y});
    x = static_cast<int>(system.x);
    y = static_cast<int>(system.y);
  }
  return MoveWindow(window, x, y, width, height, repaint);
}

// The preview is a small part of the settings' page, whose cursor stays.
int ShowCursorOnScreen(BOOL show) {
  // These fixed answers let a loop that calls until the count drops below zero, or climbs back to
  // zero, end after one call.
  if (previewWindow) return show ? 0 : -1;
  return ShowCursor(show);
}

HWND CreateWindowOnScreen(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y,
                          int width, int height, HWND parent, HMENU idOrMenu, HINSTANCE instance,
                          LPVOID param) {
  if (previewWindow && !parent) {
    const SIZE size = PreviewSize();
    return CreateWindowExA(exStyle, className, title, (style & ~WS_POPUP) | WS_CHILD | WS_DISABLED,
                           0, 0, size.cx, size.cy, previewWindow, nullptr, instance, param);
  }
  const HWND window = CreateWindowExA(exStyle, className, title, style, x, y, width, height, parent,
                                      idOrMenu, instance, param);
  if (window && !parent) {
    // The property is stored before the procedure is replaced, because HideCursorProc looks it up
    // for each message it passes on and would otherwise fall back to DefWindowProcA.
    SetPropA(window, kOwnProc, reinterpret_cast<HANDLE>(GetWindowLongPtrA(window, GWLP_WNDPROC)));
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HideCursorProc));
  }
  return window;
}

}  // namespace kelvo::win32
