/*
 * Gives the default answer to messages a window procedure passes on. Closing goes by posted steps,
 * Alt+F4 to WM_SYSCOMMAND to WM_CLOSE, so the window's own procedure sees each before
 * DestroyWindow runs. Unlisted messages and unknown windows yield 0.
 */
#include "platform/gdi/wingdi.h"
#include "platform/win/core/system_colours.h"
#include "platform/win/core/window_record.h"

using namespace kelvo;
using namespace kelvo::win;

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = FindWindow(window);
  if (!w) return 0;
  switch (message) {
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_ERASEBKGND: {
      const HBRUSH brush = w->windowClass ? w->windowClass->record.hbrBackground : nullptr;
      // Zero reports the background as not erased, which BeginPaint passes on as fErase.
      if (!brush || brush == static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))) return 0;
      RECT client;
      GetClientRect(window, &client);
      FillRect(MakeHandle<HDC>(wParam), &client, brush);
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // BeginPaint empties the invalid area; otherwise WM_PAINT would be generated again without
      // end.
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_CTLCOLOR:
      return DefaultControlColours(MakeHandle<HDC>(wParam), static_cast<int>(HIWORD(lParam)));
    case WM_SYSKEYDOWN:  // Alt+F4 closes the top-level window, whichever window has the focus
      if (wParam == VK_F4) PostMessage(TopLevelOf(window), WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_MOUSEWHEEL:  // a child that does not scroll leaves the wheel to its parent
      return w->parent ? SendMessage(w->parent, message, wParam, lParam) : 0;
    case WM_SYSCOMMAND:
      // The low four bits are ignored: 0xF063 still matches SC_CLOSE, 0xF060.
      if ((wParam & 0xFFF0) == SC_CLOSE) PostMessage(window, WM_CLOSE, 0, 0);
      return 0;
    default: return 0;
  }
}
