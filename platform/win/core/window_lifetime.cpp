// Making, showing, moving and destroying windows, and telling the parts of the core that keep
// something per window (focus, painting, timers, contexts) when a window goes, hides or moves.
#include <algorithm>

#include "platform/display/box_of.h"
#include "platform/gdi/wingdi.h"
#include "platform/win/core/focus.h"
#include "platform/win/core/painting.h"
#include "platform/win/core/screen.h"
#include "platform/win/core/timers.h"
#include "platform/win/core/window_dc.h"
#include "platform/win/core/window_record.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

RECT DefaultTopLevelRect(int x, int y, int width, int height) {
  const int sw = Screen()->ScreenWidth();
  const int sh = Screen()->ScreenHeight();
  // A default x sets y to 0 as well, whatever y was given.
  if (x == CW_USEDEFAULT) x = y = 0;
  if (width == CW_USEDEFAULT) width = sw / 2, height = sh / 2;
  return {x, y, x + width, y + height};
}

// Takes a window that exists. WM_DESTROY reaches a parent before its children, WM_NCDESTROY only
// after they have been destroyed.
void DestroyTree(HWND window) {
  Window* w = FindWindow(window);
  // Set before any message, so a handler that calls DestroyWindow on this window gets FALSE
  // instead of starting over.
  w->destroying = true;
  if (w->visible && w->parent == nullptr) w->visible = false;
  SendMessage(window, WM_DESTROY, 0, 0);
  w = FindWindow(window);
  // A copy, because each child erases itself from the parent's list; a handler may also destroy a
  // sibling, hence the lookup before each one.
  const std::vector<HWND> children = w->children;
  for (HWND child : children)
    if (FindWindow(child)) DestroyTree(child);
  SendMessage(window, WM_NCDESTROY, 0, 0);
  WindowGone(window);
  ForgetTimersOf(window);
  DropDCs(window);
  std::unique_ptr<Window> gone = RemoveWindow(window);
  // The contexts that draw into the surface's pixels were dropped above, before those pixels go.
  if (gone->surface) Screen()->DestroySurface(gone->surface);
  if (Window* parent = FindWindow(gone->parent)) {
    std::erase(parent->children, window);
    // A parent that is being destroyed itself is not asked to repaint.
    if (gone->visible && !parent->destroying) InvalidateRect(gone->parent, &gone->rect, TRUE);
  }
}

}  // namespace

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menuOrId, HINSTANCE) {
  if (!Screen()) return nullptr;
  const WindowClass* cls = FindClass(className);
  if (!cls) return nullptr;
  if (parent && (!FindWindow(parent) || parent == GetDesktopWindow())) {
    // The desktop as parent means no parent: the window becomes a top-level one, and with WS_CHILD
    // it is refused below.
    if (parent != GetDesktopWindow()) return nullptr;
    parent = nullptr;
  }
  if ((style & WS_CHILD) && !parent) return nullptr;

  auto record = std::make_unique<Window>();
  record->windowClass = cls;
  record->proc = cls->record.lpfnWndProc;
  // Visibility is kept in `visible`, not in the style; ShowWindow sets it at the end, once
  // WM_CREATE has been handled.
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
  const HWND window = AddWindow(std::move(record));
  if (!window) return nullptr;
  // Joined to the parent before WM_CREATE, so the handler already finds the window in the tree.
  if (parent) FindWindow(parent)->children.push_back(window);

  if (SendMessage(window, WM_CREATE, 0, 0) == -1) {
    DestroyWindow(window);
    return nullptr;
  }
  // The WM_CREATE handler may have destroyed the window itself.
  if (!FindWindow(window)) return nullptr;
  if (style & WS_VISIBLE) ShowWindow(window, SW_SHOW);
  return window;
}

BOOL DestroyWindow(HWND window) {
  Window* w = FindWindow(window);
  if (!w || window == GetDesktopWindow() || w->destroying) return FALSE;
  DestroyTree(window);
  return TRUE;
}

BOOL ShowWindow(HWND window, int command) {
  Window* w = FindWindow(window);
  if (!w || window == GetDesktopWindow()) return FALSE;
  const BOOL wasVisible = w->visible;
  const bool show = command != SW_HIDE;
  // Nothing changes and no message is sent when the window is already in the wanted state.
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
    display::SurfaceShape shape{display::BoxOf(w->rect), (w->style & WS_CAPTION) == WS_CAPTION,
                                w->text};
    w->surface = Screen()->CreateSurface(shape);
    // Without a surface the window stays hidden, and no message is sent.
    if (!w->surface) return wasVisible;
    w->ink = {};  // new pixels, all black, hold no copy
    w->presentedInk.reset();
  }
  w->visible = true;
  SendMessage(window, WM_SHOWWINDOW, 1, 0);
  // Looked up afresh, because the WM_SHOWWINDOW handler may have destroyed the window and left `w`
  // dangling. Only top-level windows are activated.
  if (FindWindow(window) && !FindWindow(window)->parent) Activate(window);
  RedrawTree(window);
  return wasVisible;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  Window* w = FindWindow(window);
  if (!w || window == GetDesktopWindow()) return FALSE;
  // A negative size counts as zero: x 10 with width -5 gives a right edge of 10.
  w->rect = {x, y, x + std::max(width, 0), y + std::max(height, 0)};
  if (w->surface) {
    DropDCs(window);
    Screen()->MoveSurface(w->surface, display::BoxOf(w->rect));
  }
  // Coordinates travel as 16-bit words: x of -1 arrives as 65535, so a receiver has to read the
  // word as signed. From here on `w` may be dangling, as a handler can destroy the window.
  SendMessage(window, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
  SendMessage(
      window, WM_SIZE, 0,
      MAKELPARAM(static_cast<WORD>(std::max(width, 0)), static_cast<WORD>(std::max(height, 0))));
  if (repaint) RedrawTree(window);
  return TRUE;
}
