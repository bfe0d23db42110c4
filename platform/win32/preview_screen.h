// The preview screen: started with /p, the program draws into a window of the screen-saver
// settings, and that window is its screen. Its size is the screen's size, the screen's window
// is that window, and a window made without a parent becomes a child of it that takes no input.
// Without a preview window every call is the system's own.
#pragma once

namespace kelvo::win32 {

void UsePreviewScreen(HWND preview);

int ScreenMetric(int index);
HWND ScreenWindow();
BOOL ScreenWindowRect(HWND window, LPRECT rect);
HWND CreateWindowOnScreen(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y,
                          int width, int height, HWND parent, HMENU idOrMenu, HINSTANCE instance,
                          LPVOID param);

}  // namespace kelvo::win32

#ifndef KELVO_PREVIEW_SCREEN_ITSELF
#define GetSystemMetrics kelvo::win32::ScreenMetric
#define GetDesktopWindow kelvo::win32::ScreenWindow
#define GetWindowRect kelvo::win32::ScreenWindowRect
#undef CreateWindowEx
#define CreateWindowEx kelvo::win32::CreateWindowOnScreen
#endif
