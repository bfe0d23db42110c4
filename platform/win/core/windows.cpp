// The table of windows, the tree they form, their places and their ids. The parts of the core
// that keep something per window look their windows up here and are told nothing by it:
// window_lifetime.cpp, above them, makes, shows, moves and destroys windows and tells them.
#include "platform/handles/handle_table.h"
#include "platform/win/core/screen.h"
#include "platform/win/core/window_record.h"
#include "platform/windef/rect.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

// Built on first use, so the table does not depend on the order in which static objects of
// different files are initialised.
HandleTable<Window>& Windows() {
  static HandleTable<Window> windows;
  return windows;
}

HWND desktop = nullptr;

}  // namespace

namespace kelvo::win {

Window* FindWindow(HWND window) { return Windows().Find(HandleValue(window)); }

HWND AddWindow(std::unique_ptr<Window> record) {
  return MakeHandle<HWND>(Windows().Add(std::move(record)));
}

// Ownership goes back to the caller: the record outlives its place in the table for as long as the
// caller holds it.
std::unique_ptr<Window> RemoveWindow(HWND window) { return Windows().Remove(HandleValue(window)); }

void ForEachWindow(const std::function<void(HWND, Window&)>& visit) {
  Windows().ForEach([&](std::uint16_t h, Window& w) { visit(MakeHandle<HWND>(h), w); });
}

// Climbs until a window has no parent. The last lookup turns a handle that names no window into
// null.
HWND TopLevelOf(HWND window) {
  for (Window* w = FindWindow(window); w && w->parent; w = FindWindow(window)) window = w->parent;
  return FindWindow(window) ? window : nullptr;
}

HWND TopLevelForSurface(display::SurfaceId surface) {
  HWND found = nullptr;
  ForEachWindow([&](HWND h, const Window& w) {
    // A zero id matches nothing; otherwise a search for 0 would find windows that have no surface
    // of their own.
    if (surface && w.surface == surface) found = h;
  });
  return found;
}

// Adds up the offsets below the top level, whose own rect is left out because it is in screen
// coordinates. A child at (10, 20) inside a child at (5, 5) gives (15, 25); a top-level window
// gives (0, 0).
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

// The pointer leads into the window's record, so it must not be kept beyond the window's life.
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

// The surfaces go first, while the records still hold their ids. Without a screen only the table
// is cleared.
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
  // The desktop takes one entry: three records count as two windows, and an empty table gives 0
  // instead of -1.
  return count == 0 ? 0 : static_cast<int>(count) - 1;
}

}  // namespace kelvo::win

BOOL IsWindow(HWND window) { return FindWindow(window) != nullptr; }

// A window is visible only if its whole chain of parents is: one hidden ancestor is enough for
// FALSE.
BOOL IsWindowVisible(HWND window) {
  for (Window* w = FindWindow(window); w; w = FindWindow(w->parent)) {
    if (!w->visible) return FALSE;
    if (!w->parent) return TRUE;
  }
  return FALSE;
}

BOOL GetWindowRect(HWND window, LPRECT rect) {
  Window* w = FindWindow(window);
  if (!w || !rect) return FALSE;
  RECT r = w->rect;
  if (w->parent) {
    // A child's rect is relative to its parent, so the parent's place on the surface and the
    // top-level window's place on the screen are added. With the top level at left 100, a direct
    // child at left 10 reports 110.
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
  // Only direct children are searched, and ids are compared by their low 16 bits, so -1 and 65535
  // match.
  return nullptr;
}

int GetDlgCtrlID(HWND control) {
  const Window* w = FindWindow(control);
  return w && w->parent ? w->id : 0;
}
