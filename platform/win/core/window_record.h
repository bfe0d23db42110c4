// The windows and the classes they are made of, as the rooms of the window system see them. The
// table of windows belongs to windows.cpp, the classes to window_classes.cpp.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/gdi/ink_map.h"
#include "platform/win/core/control_state.h"
#include "platform/win/windlg.h"
#include "platform/win/winuser.h"

namespace kelvo::win {

struct WindowClass {
  WNDCLASS record{};
  std::string name;  // the record's name points here
};

struct Window {
  const WindowClass* windowClass = nullptr;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  RECT rect{};  // relative to the parent's client area; screen coordinates at the top level
  HWND parent = nullptr;
  int id = 0;
  std::string text;
  bool visible = false;
  bool destroying = false;
  std::vector<HWND> children;  // in creation order, which is also the order from top to bottom
  RECT invalid{};              // what must be painted, client coordinates
  bool eraseInvalid = false;
  std::unique_ptr<WindowExtra> dialog;   // set by the dialog manager on a dialog window
  std::unique_ptr<WindowExtra> control;  // set by a predefined control on its own window
  // Top-level windows only:
  display::SurfaceId surface = 0;
  RECT pendingPresent{};  // what drawing changed since the last present, surface coordinates
  gdi::InkMap ink;        // where the surface's pixels may not be black
  // The ink when the surface was last presented; none while not known.
  std::optional<gdi::InkMap> presentedInk;
};

Window* FindWindow(HWND window);
// A new window in the table, or null when it is full; the record taken out of it.
HWND AddWindow(std::unique_ptr<Window> record);
std::unique_ptr<Window> RemoveWindow(HWND window);
// Calls `visit(HWND, Window&)` for every window, the desktop included, in handle order.
void ForEachWindow(const std::function<void(HWND, Window&)>& visit);
HWND TopLevelOf(HWND window);
// The top-level window shown on `surface`, or null.
HWND TopLevelForSurface(display::SurfaceId surface);
// The client area's top-left corner in the coordinates of its top-level window's surface.
POINT SurfaceOrigin(HWND window);
// True when `window` is `ancestor` or inside it.
bool IsSelfOrDescendant(HWND window, HWND ancestor);

// The desktop window, made at the start; every window and its surface forgotten at the stop.
void MakeDesktop(int width, int height);
void ForgetWindows();
// The windows that exist, the desktop not counted.
int CountWindows();

// The registered class of that name, whatever its case; null when there is none.
const WindowClass* FindClass(LPCSTR name);
void ForgetClasses();

}  // namespace kelvo::win
