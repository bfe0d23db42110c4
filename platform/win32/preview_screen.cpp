/*
 * Answers questions about the screen from one stored window, or passes them to the system while
 * that window is null. The size is read from the window's client area at each call, so later
 * answers follow a resize.
 */
#define KELVO_PREVIEW_SCREEN_ITSELF
#include <windows.h>

namespace kelvo::win32 {
namespace {

HWND previewWindow = nullptr;

SIZE PreviewSize() {
  RECT client{};
  GetClientRect(previewWindow, &client);
  return {client.right - client.left, client.bottom - client.top};
}

}  // namespace

void UsePreviewScreen(HWND preview) { previewWindow = preview; }

int ScreenMetric(int index) {
  if (previewWindow && index == SM_CXSCREEN) return PreviewSize().cx;
  if (previewWindow && index == SM_CYSCREEN) return PreviewSize().cy;
  return GetSystemMetrics(index);
}

HWND ScreenWindow() { return previewWindow ? previewWindow : GetDesktopWindow(); }

// The screen's rectangle starts at 0, 0, as the desktop's does.
BOOL ScreenWindowRect(HWND window, LPRECT rect) {
  // Only the stored window gets a rectangle moved to 0, 0; other windows keep their system
  // coordinates.
  if (!previewWindow || window != previewWindow) return GetWindowRect(window, rect);
  const SIZE size = PreviewSize();
  *rect = {0, 0, size.cx, size.cy};
  return TRUE;
}

HWND CreateWindowOnScreen(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y,
                          int width, int height, HWND parent, HMENU idOrMenu, HINSTANCE instance,
                          LPVOID param) {
  if (previewWindow && !parent) {
    const SIZE size = PreviewSize();
    // A window cannot be popup and child at once, so the popup bit is cleared first. The caller's
    // position and size give way to the whole client area, and the null menu argument becomes
    // child id 0.
    return CreateWindowExA(exStyle, className, title, (style & ~WS_POPUP) | WS_CHILD | WS_DISABLED, 0,
                           0, size.cx, size.cy, previewWindow, nullptr, instance, param);
  }
  return CreateWindowExA(exStyle, className, title, style, x, y, width, height, parent, idOrMenu,
                         instance, param);
}

}  // namespace kelvo::win32
