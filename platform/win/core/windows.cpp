// Creating, showing, moving and destroying windows; activation and keyboard focus.
#include <algorithm>

#include "platform/gdi/wingdi.h"
#include "platform/win/core/system_state.h"
#include "platform/windef/rect.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

RECT DefaultTopLevelRect(int x, int y, int width, int height) {
  const SystemState& s = State();
  const int sw = s.screen->ScreenWidth();
  const int sh = s.screen->ScreenHeight();
  if (x == CW_USEDEFAULT) x = y = 0;
  if (width == CW_USEDEFAULT) width = sw / 2, height = sh / 2;
  return {x, y, x + width, y + height};
}

display::Box BoxOf(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

void Activate(HWND window) {
  SystemState& s = State();
  if (s.active == window) return;
  const bool appWasActive = s.active != nullptr;
  s.active = window;
  if (!appWasActive) SendMessage(window, WM_ACTIVATEAPP, 1, 0);
  SendMessage(window, WM_ACTIVATE, WA_ACTIVE, 0);
  // A focus already inside the window (a dialog's control) stays where it is.
  if (IsWindow(window) && TopLevelOf(s.focus) != window) SetFocus(window);
}

void ForgetWindow(HWND window) {
  SystemState& s = State();
  if (s.focus == window) s.focus = nullptr;
  if (s.active == window) s.active = nullptr;
  if (s.capture == window) s.capture = nullptr;
  ForgetTimersOf(window);
}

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
  ForgetWindow(window);
  DropDCs(window);
  SystemState& s = State();
  std::unique_ptr<Window> gone = s.windows.Remove(HandleValue(window));
  if (gone->surface) s.screen->DestroySurface(gone->surface);
  if (Window* parent = FindWindow(gone->parent)) {
    std::erase(parent->children, window);
    if (gone->visible && !parent->destroying) InvalidateRect(gone->parent, &gone->rect, TRUE);
  }
}

}  // namespace

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menuOrId, HINSTANCE) {
  SystemState& s = State();
  if (!s.screen || !className || IS_INTRESOURCE(className)) return nullptr;
  auto cls = s.classes.find(LowerCase(className));
  if (cls == s.classes.end()) return nullptr;
  if (parent && (!FindWindow(parent) || parent == s.desktop)) {
    if (parent != s.desktop) return nullptr;
    parent = nullptr;
  }
  if ((style & WS_CHILD) && !parent) return nullptr;

  auto record = std::make_unique<Window>();
  record->windowClass = &cls->second;
  record->proc = cls->second.record.lpfnWndProc;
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
  const HWND window = MakeHandle<HWND>(s.windows.Add(std::move(record)));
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
  if (!w || window == State().desktop || w->destroying) return FALSE;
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
  SystemState& s = State();
  Window* w = FindWindow(window);
  if (!w || window == s.desktop) return FALSE;
  const BOOL wasVisible = w->visible;
  const bool show = command != SW_HIDE;
  if (show == static_cast<bool>(wasVisible)) return wasVisible;

  if (!show) {
    w->visible = false;
    if (w->parent) InvalidateRect(w->parent, &w->rect, TRUE);  // what it covered shows again
    if (w->surface) {
      DropDCs(window);
      s.screen->DestroySurface(w->surface);
      w->surface = 0;
    }
    if (s.active == window) s.active = nullptr;
    if (s.focus == window) s.focus = nullptr;
    return wasVisible;
  }

  if (!w->parent) {
    display::SurfaceShape shape{BoxOf(w->rect), (w->style & WS_CAPTION) == WS_CAPTION, w->text};
    w->surface = s.screen->CreateSurface(shape);
    if (!w->surface) return wasVisible;
  }
  w->visible = true;
  SendMessage(window, WM_SHOWWINDOW, 1, 0);
  if (FindWindow(window) && !FindWindow(window)->parent) Activate(window);
  RedrawTree(window);
  return wasVisible;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  SystemState& s = State();
  Window* w = FindWindow(window);
  if (!w || window == s.desktop) return FALSE;
  w->rect = {x, y, x + std::max(width, 0), y + std::max(height, 0)};
  if (w->surface) {
    DropDCs(window);
    s.screen->MoveSurface(w->surface, BoxOf(w->rect));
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

HWND GetDesktopWindow() { return State().desktop; }

HWND GetParent(HWND window) {
  Window* w = FindWindow(window);
  return w ? w->parent : nullptr;
}

DWORD GetWindowStyle(HWND window) {
  Window* w = FindWindow(window);
  return w ? w->style | (w->visible ? WS_VISIBLE : 0) : 0;
}

HWND GetActiveWindow() { return State().active; }

HWND GetFocus() { return State().focus; }

HWND SetFocus(HWND window) {
  SystemState& s = State();
  if (window && (!FindWindow(window) || window == s.desktop)) return nullptr;
  const HWND previous = s.focus;
  if (previous == window) return previous;
  s.focus = window;
  if (previous && FindWindow(previous))
    SendMessage(previous, WM_KILLFOCUS, HandleValue(window), 0);
  if (window && s.focus == window) SendMessage(window, WM_SETFOCUS, HandleValue(previous), 0);
  return previous;
}
