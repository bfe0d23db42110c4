// Invalid areas, WM_PAINT and the contexts of BeginPaint. Contexts do not clip children, so a
// window's invalid area reaches its children too, and a parent paints before them.
#include <algorithm>
#include <vector>

#include "platform/win/core/painting.h"
#include "platform/win/core/window_dc.h"
#include "platform/win/core/window_record.h"
#include "platform/windef/rect.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

void Invalidate(HWND window, RECT area, bool erase) {
  Window* w = FindWindow(window);
  RECT client;
  GetClientRect(window, &client);
  if (!IntersectRect(&area, &area, &client)) return;
  UnionRect(&w->invalid, &w->invalid, &area);
  w->eraseInvalid |= erase;
  for (HWND child : w->children) {
    const RECT& at = FindWindow(child)->rect;
    RECT inChild = area;
    OffsetRect(&inChild, -at.left, -at.top);
    Invalidate(child, inChild, erase);
  }
}

bool NeedsPaint(HWND window) {
  const Window* w = FindWindow(window);
  return w && w->visible && !IsRectEmpty(&w->invalid);
}

// Pre-order: the window, then its children from the bottom (made last) to the top.
template <class Visit>
HWND FindInTree(HWND window, Visit&& wanted) {
  const Window* w = FindWindow(window);
  if (!w || !w->visible) return nullptr;
  if (wanted(window)) return window;
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it)
    if (HWND found = FindInTree(*it, wanted)) return found;
  return nullptr;
}

}  // namespace

namespace kelvo::win {

HWND WindowToPaint(HWND within) {
  if (within) return IsWindowVisible(within) ? FindInTree(within, NeedsPaint) : nullptr;
  HWND found = nullptr;
  ForEachWindow([&](HWND window, const Window& w) {
    if (!found && !w.parent && window != GetDesktopWindow()) found = FindInTree(window, NeedsPaint);
  });
  return found;
}

void RedrawTree(HWND window) {
  InvalidateRect(window, nullptr, TRUE);
  UpdateWindow(window);
}

}  // namespace kelvo::win

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
  if (!FindWindow(window) || window == GetDesktopWindow()) return FALSE;
  RECT area;
  if (rect)
    area = *rect;
  else
    GetClientRect(window, &area);
  Invalidate(window, area, erase);
  return TRUE;
}

BOOL UpdateWindow(HWND window) {
  if (!FindWindow(window) || window == GetDesktopWindow()) return FALSE;
  // Each window once: one that does not validate itself is left for the yield point.
  std::vector<HWND> painted;
  const auto unpainted = [&](HWND h) {
    return NeedsPaint(h) && std::find(painted.begin(), painted.end(), h) == painted.end();
  };
  while (HWND next = IsWindowVisible(window) ? FindInTree(window, unpainted) : nullptr) {
    painted.push_back(next);
    SendMessage(next, WM_PAINT, 0, 0);
  }
  return TRUE;
}

HDC BeginPaint(HWND window, LPPAINTSTRUCT paint) {
  Window* w = FindWindow(window);
  if (!w || !paint) return nullptr;
  const RECT area = w->invalid;
  const bool erase = w->eraseInvalid;
  SetRectEmpty(&w->invalid);
  w->eraseInvalid = false;
  const HDC dc = GetDCInside(window, area);
  *paint = {dc, FALSE, area};
  if (erase && dc) paint->fErase = !SendMessage(window, WM_ERASEBKGND, HandleValue(dc), 0);
  return dc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) {
  return paint && ReleaseDC(window, paint->hdc);
}
