// Drawing contexts on windows: a window's client area on its top-level window's surface.
#include <map>

#include "platform/display/box_of.h"
#include "platform/gdi/surface_dc.h"
#include "platform/win/core/changed_areas.h"
#include "platform/win/core/screen.h"
#include "platform/win/core/window_dc.h"
#include "platform/windef/rect.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

std::map<HDC, HWND> windowDCs;

// The part of the window's client area that is inside every ancestor, in surface coordinates.
RECT VisibleClientArea(HWND window) {
  RECT area{};
  for (HWND h = window; Window* w = FindWindow(h); h = w->parent) {
    RECT client;
    GetClientRect(h, &client);
    const POINT origin = SurfaceOrigin(h);
    OffsetRect(&client, origin.x, origin.y);
    if (h == window)
      area = client;
    else
      IntersectRect(&area, &area, &client);
    if (!w->parent) break;
  }
  return area;
}

}  // namespace

namespace kelvo::win {

HDC GetDCInside(HWND window, const RECT& area) {
  if (!FindWindow(window) || window == GetDesktopWindow()) return nullptr;
  Window* top = FindWindow(TopLevelOf(window));
  display::PixelBuffer target;
  if (top->surface && IsWindowVisible(window)) target = Screen()->Pixels(top->surface);
  // Pixels of a new size are new pixels, which start black.
  if (target.pixels && !top->ink.Fits(target.width, target.height)) {
    top->ink = gdi::InkMap(target.width, target.height);
    top->presentedInk.reset();
  }
  const POINT origin = SurfaceOrigin(window);
  RECT clip = VisibleClientArea(window);
  RECT inside = area;
  OffsetRect(&inside, origin.x, origin.y);
  const RECT bounds{0, 0, target.width, target.height};
  IntersectRect(&clip, &clip, &inside);
  IntersectRect(&clip, &clip, &bounds);
  HDC dc = gdi::CreateSurfaceDC(target, origin, clip, &top->ink);
  if (dc) windowDCs[dc] = window;
  return dc;
}

// A context whose window is gone, or whose surface went away or moved, would draw into pixels
// that are no longer there: it is deleted, and a later ReleaseDC of it fails harmlessly.
void DropDCs(HWND window) {
  std::erase_if(windowDCs, [&](const auto& entry) {
    const bool drop = !window || entry.second == window || TopLevelOf(entry.second) == window;
    if (drop) gdi::DeleteSurfaceDC(entry.first);
    return drop;
  });
}

void AddPendingPresent(Window& topLevel, const RECT& area) {
  UnionRect(&topLevel.pendingPresent, &topLevel.pendingPresent, &area);
}

void PresentInk(Window& topLevel) { AddPendingPresent(topLevel, topLevel.ink.MarkedRect()); }

void PresentPending() {
  ForEachWindow([](HWND, Window& w) {
    if (!w.surface || IsRectEmpty(&w.pendingPresent)) return;
    const RECT& r = w.pendingPresent;
    if (w.presentedInk)
      Screen()->PresentAreas(w.surface, ChangedAreas(r, *w.presentedInk, w.ink));
    else
      Screen()->Present(w.surface, display::BoxOf(r));
    w.presentedInk = w.ink;
    SetRectEmpty(&w.pendingPresent);
  });
}

}  // namespace kelvo::win

HDC GetDC(HWND window) {
  RECT client;
  return GetClientRect(window, &client) ? GetDCInside(window, client) : nullptr;
}

int ReleaseDC(HWND window, HDC dc) {
  auto it = windowDCs.find(dc);
  if (it == windowDCs.end() || it->second != window) return 0;
  const RECT touched = gdi::TakeTouchedArea(dc);
  if (Window* top = FindWindow(TopLevelOf(window)); top && top->surface)
    AddPendingPresent(*top, touched);
  gdi::DeleteSurfaceDC(dc);
  windowDCs.erase(it);
  return 1;
}
