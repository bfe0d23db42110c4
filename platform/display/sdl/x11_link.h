// The X connection under SDL's windows: waited on, rung for the bell, asked for the pointer's
// state, and watched for a new screen size and for a handed over window that goes away. The loss
// of any X connection of the process ends the process (EndProcessOnConnectionLoss).
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/display/display.h"

struct _XDisplay;

namespace kelvo::display::sdl {

// From now on a broken X connection, SDL's or the program's own, ends the process at once with
// one line and `exitCode`: Xlib has no way back to its caller, and SDL would go on with a dead
// connection. Called before SDL opens any connection.
void EndProcessOnConnectionLoss(int exitCode);

class X11Link {
 public:
  X11Link() = default;
  ~X11Link();
  X11Link(const X11Link&) = delete;
  X11Link& operator=(const X11Link&) = delete;

  // Takes the connection of the first window given; the others share it.
  void Attach(SDL_Window* window);
  bool Attached() const { return connection_ != nullptr; }
  // Waits until the server has sent something, `wake` (a descriptor, -1 for none) has become
  // readable or `microseconds` have passed (-1: no limit); not at all while Xlib holds events it
  // has read.
  void AwaitInput(std::int64_t microseconds, int wake) const;
  // Whether Xlib holds events it has read, or the server has sent more: found without a read.
  bool InputWaiting() const;
  void Bell();

  // Watches a window someone else made: its new sizes reach SDL; its destruction marks it gone,
  // and so do the errors of any request to it once it is gone, which Xlib would answer with exit.
  void WatchForeign(SDL_Window* window);
  bool ForeignGone() const { return foreignGone_; }
  // An error about `resource`: true, and the foreign window marked gone, when it is that window.
  bool TakeError(unsigned long resource);

  // Takes in an X event that SDL passed on, before SDL's own events made of it.
  void Note(const SDL_SysWMmsg& message);
  // Shift, Control and the mouse buttons as the X server sent them with the last pointer event,
  // or said when the first window came: SDL counts only the presses it saw.
  std::optional<unsigned> HeldPointerState() const { return pointerState_; }
  // Whether a movement to (x, y) is the one SDL makes up when the pointer comes back from
  // another window's grab, as when a button held since before the window came is let go: the
  // pointer did not move.
  bool MadeUpByEntering(int x, int y);
  // Whether a key press now reported came from no key press of the server's since the focus
  // arrived, or since the first window came: SDL reports each key already held when its window
  // gains the focus as pressed.
  bool KeyPressMadeUpByFocus() const { return focusArrived_; }
  // The size the screen took since the last call, if it changed.
  std::optional<Box> NewScreenSize();

 private:
  _XDisplay* connection_ = nullptr;
  unsigned long foreign_ = 0;  // the X window of the watched foreign window
  bool foreignGone_ = false;
  std::optional<Box> newScreenSize_;
  std::optional<unsigned> pointerState_;
  std::optional<std::pair<int, int>> entered_;  // where a grab's end let the pointer in
  bool focusArrived_ = false;                   // and no key was pressed since
};

}  // namespace kelvo::display::sdl
