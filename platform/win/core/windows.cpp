// Creating, showing, moving and destroying windows, the tree they form and their ids.
#include <algorithm>

#include "platform/gdi/wingdi.h"
#include "platform/handles/handle_table.h"
#include "platform/win/core/focus.h"
#include "platform/win/core/painting.h"
#include "platform/win/core/screen.h"
#include "platform/win/core/timers.h"
#include "platform/win/core/window_dc.h"
#include "platform/windef/rect.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

HandleTable<Window>& Windows() {
  static HandleTable<Window> windows;
  return windows;
}

HWND desktop = nullptr;

RECT DefaultTopLevelRect(int x, int y, int width, int height) {
  const int sw = Screen()->ScreenWidth();
  const int sh = Screen()->ScreenHeight();
  if (x == CW_USEDEFAULT) x = y = 0;
  if (width == CW_USEDEFAULT) width = sw / 2, height = sh / 2;
  return {x, y, x + width, y + height};
}

display::Box BoxOf(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

void DestroyTree(HWND window) {
  Window* w = FindWindow(window);
  w->destroying = true;
  if (w->visible && w->parent == nullptr) w->visible = false;
  SendMessage(window, WM_DESTROY, 0, 0);
  w = FindWindow(window);
  const std::vector<HWND> children = w->children;
  for (HWND child : children)
    if (FindWindow(child)) DestroyTree(child);
  SendMessage(window, WM_NCDESTROY, 0, 0);
  WindowGone(window);
  ForgetTimersOf(window);
  DropDCs(window);
  std::unique_ptr<Window> gone = Windows().Remove(HandleValue(window));
  if (gone->surface) Screen()->DestroySurface(gone->surface);
  if (Window* parent = FindWindow(gone->parent)) {
    std::erase(parent->children, window);
    if (gone->visible && !parent->destroying) InvalidateRect(gone->parent, &gone->rect, TRUE);
  }
}

}  // namespace

namespace kelvo::win {

Window* FindWindow(HWND window) { return Windows().Find(HandleValue(window)); }

void ForEachWindow(const std::function<void(HWND, Window&)>& visit) {
  Windows().ForEach([&](std::uint16_t h, Window& w) { visit(MakeHandle<HWND>(h), w); });
}

HWND TopLevelOf(HWND window) {
  for (Window* w = FindWindow(window); w && w->parent; w = FindWindow(window)) window = w->parent;
  return FindWindow(window) ? window : nullptr;
}

HWND TopLevelForSurface(display::SurfaceId surface) {
  HWND found = nullptr;
  ForEachWindow([&](HWND h, const Window& w) {
    if (surface && w.surface == surface) found = h;
  });
  return found;
}

POINT SurfaceOrigin(HWND window) {
  POINT origin{0, 0};
  for (Window* w = FindWindow(window); w && w->parent; w = FindWindow(w->parent)) {
    origin.x += w->rect.left;
    origin.y += w->rect.top;
  }
  return origin;
}

bool IsSelfOrDescendant(HWND window, HWND ancestor) {
  for (HWND h = window; h; h = GetParent(h))
    if (h == ancestor) return true;
  return false;
}

std::unique_ptr<WindowExtra>* ControlStateSlot(HWND window) {
  Window* w = FindWindow(window);
  return w ? &w->control : nullptr;
}

void MakeDesktop(int width, int height) {
  auto record = std::make_unique<Window>();
  record->rect = {0, 0, width, height};
  record->visible = true;
  desktop = MakeHandle<HWND>(Windows().Add(std::move(record)));
}

void ForgetWindows() {
  if (display::Display* screen = Screen())
    Windows().ForEach([&](std::uint16_t, Window& w) {
      if (w.surface) screen->DestroySurface(w.surface);
    });
  Windows().Clear();
  desktop = nullptr;
}

int CountWindows() {
  const std::size_t count = Windows().Count();
  return count == 0 ? 0 : static_cast<int>(count) - 1;
}

}  // namespace kelvo::win

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menuOrId, HINSTANCE) {
  if (!Screen()) return nullptr;
  const WindowClass* cls = FindClass(className);
  if (!cls) return nullptr;
  if (parent && (!FindWindow(parent) || parent == desktop)) {
    if (parent != desktop) return nullptr;
    parent = nullptr;
  }
  if ((style & WS_CHILD) && !parent) return nullptr;

  auto record = std::make_unique<Window>();
  record->windowClass = cls;
  record->proc = cls->record.lpfnWndProc;
  record->style = style & ~WS_VISIBLE;
  record->parent = parent;
  record->id = (style & WS_CHILD) ? HandleValue(menuOrId) : 0;
  record->text = windowName ? windowName : "";
  if (parent) {
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) width = height = 0;
    record->rect = {x, y, x + std::max(width, 0), y + std::max(height, 0)};
  } else {
    record->rect = DefaultTopLevelRect(x, y, std::max(width, 0), std::max(height, 0));
  }
  const HWND window = MakeHandle<HWND>(Windows().Add(std::move(record)));
  if (!window) return nullptr;
  if (parent) FindWindow(parent)->children.push_back(window);

  if (SendMessage(window, WM_CREATE, 0, 0) == -1) {
    DestroyWindow(window);
    return nullptr;
  }
  if (!FindWindow(window)) return nullptr;
  if (style & WS_VISIBLE) ShowWindow(window, SW_SHOW);
  return window;
}

BOOL DestroyWindow(HWND window) {
  Window* w = FindWindow(window);
  if (!w || window == desktop || w->destroying) return FALSE;
  DestroyTree(window);
  return TRUE;
}

BOOL IsWindow(HWND window) { return FindWindow(window) != nullptr; }

BOOL IsWindowVisible(HWND window) {
  for (Window* w = FindWindow(window); w; w = FindWindow(w->parent)) {
    if (!w->visible) return FALSE;
    if (!w->parent) return TRUE;
  }
  return FALSE;
}

BOOL ShowWindow(HWND window, int command) {
  Window* w = FindWindow(window);
  if (!w || window == desktop) return FALSE;
  const BOOL wasVisible = w->visible;
  const bool show = command != SW_HIDE;
  if (show == static_cast<bool>(wasVisible)) return wasVisible;

  if (!show) {
    w->visible = false;
    if (w->parent) InvalidateRect(w->parent, &w->rect, TRUE);  // what it covered shows again
    if (w->surface) {
      DropDCs(window);
      Screen()->DestroySurface(w->surface);
      w->surface = 0;
    }
    WindowHidden(window);
    return wasVisible;
  }

  if (!w->parent) {
    display::SurfaceShape shape{BoxOf(w->rect), (w->style & WS_CAPTION) == WS_CAPTION, w->text};
    w->surface = Screen()->CreateSurface(shape);
    if (!w->surface) return wasVisible;
  }
  w->visible = true;
  SendMessage(window, WM_SHOWWINDOW, 1, 0);
  if (FindWindow(window) && !FindWindow(window)->parent) Activate(window);
  RedrawTree(window);
  return wasVisible;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  Window* w = FindWindow(window);
  if (!w || window == desktop) return FALSE;
  w->rect = {x, y, x + std::max(width, 0), y + std::max(height, 0)};
  if (w->surface) {
    DropDCs(window);
    Screen()->MoveSurface(w->surface, BoxOf(w->rect));
  }
  SendMessage(window, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
  SendMessage(window, WM_SIZE, 0,
              MAKELPARAM(static_cast<WORD>(std::max(width, 0)), static_cast<WORD>(std::max(height, 0))));
  if (repaint) RedrawTree(window);
  return TRUE;
}

BOOL GetWindowRect(HWND window, LPRECT rect) {
  Window* w = FindWindow(window);
  if (!w || !rect) return FALSE;
  RECT r = w->rect;
  if (w->parent) {
    const POINT origin = SurfaceOrigin(w->parent);
    const Window* top = FindWindow(TopLevelOf(window));
    OffsetRect(&r, origin.x + top->rect.left, origin.y + top->rect.top);
  }
  *rect = r;
  return TRUE;
}

BOOL GetClientRect(HWND window, LPRECT rect) {
  Window* w = FindWindow(window);
  if (!w || !rect) return FALSE;
  *rect = {0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  return TRUE;
}

HWND GetDesktopWindow() { return desktop; }

HWND GetParent(HWND window) {
  Window* w = FindWindow(window);
  return w ? w->parent : nullptr;
}

DWORD GetWindowStyle(HWND window) {
  Window* w = FindWindow(window);
  return w ? w->style | (w->visible ? WS_VISIBLE : 0) : 0;
}

HWND GetDlgItem(HWND dialog, int id) {
  const Window* w = FindWindow(dialog);
  if (!w) return nullptr;
  for (HWND c : w->children)
    if (static_cast<WORD>(FindWindow(c)->id) == static_cast<WORD>(id)) return c;
  return nullptr;
}

int GetDlgCtrlID(HWND control) {
  const Window* w = FindWindow(control);
  return w && w->parent ? w->id : 0;
}
