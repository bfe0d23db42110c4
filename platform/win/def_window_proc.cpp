/*
 * Gives messages their default answers and carries closing through its stages: Alt+F4 posts
 * WM_SYSCOMMAND, which posts WM_CLOSE, which destroys the window. Since the first two steps are
 * posted, a window procedure can step in at each stage.
 */
#include "platform/gdi/wingdi.h"
#include "platform/win/system_state.h"

using namespace kelvo;
using namespace kelvo::win;

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
  Window* w = FindWindow(window);
  if (!w) return 0;
  switch (message) {
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_ERASEBKGND: {
      const HBRUSH brush = w->windowClass ? w->windowClass->record.hbrBackground : nullptr;
      if (!brush || brush == static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))) return 0;
      RECT client;
      GetClientRect(window, &client);
      FillRect(MakeHandle<HDC>(wParam), &client, brush);
      return 1;
    }
    case WM_SYSKEYDOWN:
      if (wParam == VK_F1 + 3) PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);  // Alt+F4
      return 0;
    case WM_SYSCOMMAND:
      // The low four bits are masked off before the comparison, so they do not affect the command.
      if ((wParam & 0xFFF0) == SC_CLOSE) PostMessage(window, WM_CLOSE, 0, 0);
      return 0;
    default:
      return 0;
  }
}
