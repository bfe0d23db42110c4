#include "platform/win/system.h"

#include <cctype>

#include "platform/gdi/surface_dc.h"
#include "platform/win/core/system_state.h"
#include "platform/windef/rect.h"

namespace kelvo::win {

SystemState& State() {
  static SystemState state;
  return state;
}

void StartSystem(display::Display& screen) {
  StopSystem();
  SystemState& s = State();
  s.screen = &screen;
  gdi::UseDisplay(&screen);
  auto desktop = std::make_unique<Window>();
  desktop->rect = {0, 0, screen.ScreenWidth(), screen.ScreenHeight()};
  desktop->visible = true;
  s.desktop = MakeHandle<HWND>(s.windows.Add(std::move(desktop)));
  s.nextRefresh = screen.NowMicroseconds();
  RegisterSystemClasses();
}

void StopSystem() {
  SystemState& s = State();
  DropDCs(nullptr);
  if (s.screen)
    s.windows.ForEach([&](std::uint16_t, Window& w) {
      if (w.surface) s.screen->DestroySurface(w.surface);
    });
  if (s.screen && s.cursorCount < 0) s.screen->SetCursorVisible(true);
  s.windows.Clear();
  s.modules.Clear();
  s.classes.clear();
  s.queue.clear();
  s.timers.clear();
  s.heldKeys = 0;
  s.desktop = s.active = s.focus = s.capture = nullptr;
  s.quitPending = false;
  s.displayLost = false;
  s.quitCode = 0;
  s.cursorCount = 0;
  s.screen = nullptr;
  gdi::UseDisplay(nullptr);
}

int WindowCount() {
  const SystemState& s = State();
  return s.windows.Count() == 0 ? 0 : static_cast<int>(s.windows.Count()) - 1;
}

Window* FindWindow(HWND window) { return State().windows.Find(HandleValue(window)); }

HWND TopLevelOf(HWND window) {
  for (Window* w = FindWindow(window); w && w->parent; w = FindWindow(window)) window = w->parent;
  return FindWindow(window) ? window : nullptr;
}

POINT SurfaceOrigin(HWND window) {
  POINT origin{0, 0};
  for (Window* w = FindWindow(window); w && w->parent; w = FindWindow(w->parent)) {
    origin.x += w->rect.left;
    origin.y += w->rect.top;
  }
  return origin;
}

void AddPendingPresent(Window& topLevel, const RECT& area) {
  UnionRect(&topLevel.pendingPresent, &topLevel.pendingPresent, &area);
}

void PresentPending() {
  SystemState& s = State();
  s.windows.ForEach([&](std::uint16_t, Window& w) {
    if (!w.surface || IsRectEmpty(&w.pendingPresent)) return;
    const RECT& r = w.pendingPresent;
    s.screen->Present(w.surface, {r.left, r.top, r.right - r.left, r.bottom - r.top});
    SetRectEmpty(&w.pendingPresent);
  });
}

std::string LowerCase(LPCSTR text) {
  std::string out = text ? text : "";
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace kelvo::win
