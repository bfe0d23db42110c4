// The window system's state, shared by the files of this folder and by nothing else.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/handles/handle_table.h"
#include "platform/win/windlg.h"
#include "platform/win/winuser.h"

namespace kelvo::win {

struct WindowClass {
  WNDCLASS record{};
  std::string name;  // the record's name points here
};

// What the dialog manager or a predefined control keeps with a window; it dies with the window.
struct WindowExtra {
  virtual ~WindowExtra() = default;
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
  RECT invalid{};  // what must be painted, client coordinates
  bool eraseInvalid = false;
  std::unique_ptr<WindowExtra> dialog;   // set by the dialog manager on a dialog window
  std::unique_ptr<WindowExtra> control;  // set by a predefined control on its own window
  // Top-level windows only:
  display::SurfaceId surface = 0;
  RECT pendingPresent{};  // what drawing changed since the last present, surface coordinates
};

struct Module {
  const MODULEDEFINITION* definition = nullptr;
};

// A message waiting in the queue. Keyboard and mouse messages find their window when they are
// taken, from the focus and the capture as they then are; they keep the modifier keys and
// buttons held when they were made, which GetKeyState reports once they are taken.
enum class InputRoute { None, Keyboard, Mouse };
struct QueuedMessage {
  MSG msg;
  InputRoute route = InputRoute::None;
  unsigned held = 0;      // display::Modifier bits
  HWND top = nullptr;     // the mouse's top-level window
  POINT at{};             // the mouse in that window's surface coordinates
};

struct Timer {
  HWND window;
  UINT id;
  UINT milliseconds;
  TIMERPROC proc;
  std::int64_t due;  // display clock, microseconds
};

struct SystemState {
  display::Display* screen = nullptr;
  HandleTable<Window> windows;
  HandleTable<Module> modules;
  std::map<std::string, WindowClass> classes;  // by lower-case name
  HWND desktop = nullptr;
  std::deque<QueuedMessage> queue;
  unsigned heldKeys = 0;  // as of the input message taken last
  std::vector<Timer> timers;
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
// The state that a predefined control of that kind keeps with its window; null for any other.
template <class State>
State* ControlStateOf(HWND window) {
  Window* w = FindWindow(window);
  return w ? dynamic_cast<State*>(w->control.get()) : nullptr;
}
HWND TopLevelOf(HWND window);
// The client area's top-left corner in the coordinates of its top-level window's surface.
POINT SurfaceOrigin(HWND window);
// Deletes the contexts on `window`, and on every window of its surface when it is a top-level
// window; null: every context.
void DropDCs(HWND window);
// What drawing changed on a surface, to be presented at the next yield.
void AddPendingPresent(Window& topLevel, const RECT& area);
// Presents what is pending on every surface.
void PresentPending();
// Turns the display's pending input into messages.
void PumpDisplayEvents();
std::string LowerCase(LPCSTR text);

// Queues a message made from input, with the modifiers held at that moment.
void PostKeyboardInput(UINT message, WPARAM wParam, LPARAM lParam, unsigned held);
void PostMouseInput(HWND top, POINT at, UINT message, WPARAM wParam, unsigned held);
// Gives a queued input message its window and, for the mouse, its client coordinates; false
// when no window takes it.
bool RouteInput(const QueuedMessage& queued, MSG& msg);
// EDIT, SCROLLBAR, STATIC and the system's dialog class.
void RegisterSystemClasses();
// A context on the window's client area, drawing only inside `area` (client coordinates).
HDC GetDCInside(HWND window, const RECT& area);

// Painting: the whole tree is invalidated, erased and painted now (a window that is shown).
void RedrawTree(HWND window);
// The first visible window of the tree (null: of every tree) with something to paint, parents
// before children and, of siblings, the bottom one first; null when all are painted.
HWND WindowToPaint(HWND within);

// Timers. The first due timer of the tree (null: of every window), or null.
Timer* DueTimer(HWND within);
// A timer whose WM_TIMER was taken waits its interval again.
void RestartTimer(Timer& timer);
// Milliseconds until the next timer of the tree (null: of any window) is due; -1 when none.
int MillisecondsToNextTimer(HWND within);
// A WM_TIMER of a timer with a procedure goes to that procedure; true when it did.
bool CallTimerProc(const MSG& msg);
void ForgetTimersOf(HWND window);
// True when `window` is `ancestor` or inside it.
bool IsSelfOrDescendant(HWND window, HWND ancestor);

}  // namespace kelvo::win
