// The window system's state, shared by the files of this folder and by nothing else.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/handles/handle_table.h"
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
  std::vector<HWND> children;  // in creation order
  // Top-level windows only:
  display::SurfaceId surface = 0;
  RECT pendingPresent{};  // what drawing changed since the last present, surface coordinates
};

struct Module {
  const MODULEDEFINITION* definition = nullptr;
};

struct SystemState {
  display::Display* screen = nullptr;
  HandleTable<Window> windows;
  HandleTable<Module> modules;
  std::map<std::string, WindowClass> classes;  // by lower-case name
  HWND desktop = nullptr;
  std::deque<MSG> queue;
  bool quitPending = false;
  int quitCode = 0;
  int cursorCount = 0;
  HWND active = nullptr;
  HWND focus = nullptr;
  HWND capture = nullptr;
  std::map<HDC, HWND> windowDCs;
  std::int64_t nextRefresh = 0;
  bool displayLost = false;
};

SystemState& State();
Window* FindWindow(HWND window);
HWND TopLevelOf(HWND window);
// The client area's top-left corner in the coordinates of its top-level window's surface.
POINT SurfaceOrigin(HWND window);
// What drawing changed on a surface, to be presented at the next yield.
void AddPendingPresent(Window& topLevel, const RECT& area);
// Presents what is pending on every surface.
void PresentPending();
// Turns the display's pending input into messages.
void PumpDisplayEvents();
std::string LowerCase(LPCSTR text);

}  // namespace kelvo::win
