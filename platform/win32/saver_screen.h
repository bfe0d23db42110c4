// The screen as the saver sees it. Started with /p, the program draws into a window of the
// screen-saver settings, and that window is its screen: its size is the screen's size, the
// screen's window is that window, and a window made without a parent becomes a child of it that
// takes no input, and the cursor is not hidden. Otherwise the screen is the virtual screen of
// every monitor, seen from 0, 0 (virtual_screen.h): its size, the desktop's rectangle, the
// cursor's position and where a top-level window is moved to; and a top-level window keeps the
// cursor hidden over it (WM_SETCURSOR sets none).
#pragma once

namespace kelvo::win32 {

void UsePreviewScreen(HWND preview);

int ScreenMetric(int index);
HWND ScreenWindow();
BOOL ScreenWindowRect(HWND window, LPRECT rect);
BOOL ScreenCursorPos(LPPOINT point);
BOOL MoveWindowOnScreen(HWND window, int x, int y, int width, int height, BOOL repaint);
int ShowCursorOnScreen(BOOL show);
HWND CreateWindowOnScreen(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y,
                          int width, int height, HWND parent, HMENU idOrMenu, HINSTANCE instance,
                          LPVOID param);

}  // namespace kelvo::win32

#ifndef KELVO_SAVER_SCREEN_ITSELF
#define GetSystemMetrics kelvo::win32::ScreenMetric
#define GetDesktopWindow kelvo::win32::ScreenWindow
#define GetWindowRect kelvo::win32::ScreenWindowRect
#define GetCursorPos kelvo::win32::ScreenCursorPos
#define MoveWindow kelvo::win32::MoveWindowOnScreen
#define ShowCursor kelvo::win32::ShowCursorOnScreen
#undef CreateWindowEx
#define CreateWindowEx kelvo::win32::CreateWindowOnScreen
#endif
