// The X connection under SDL's windows: kept alive through a broken connection, waited on, and
// rung for the bell.
#pragma once

#include <SDL.h>

struct _XDisplay;

namespace kelvo::display::sdl {

class X11Link {
 public:
  X11Link() = default;
  X11Link(const X11Link&) = delete;
  X11Link& operator=(const X11Link&) = delete;

  // Takes the connection of the first window given; the others share it.
  void Attach(SDL_Window* window);
  bool Attached() const { return connection_ != nullptr; }
  // The connection broke: nothing may be asked of X any more.
  bool Lost() const { return lost_; }
  // Waits until the server has sent something, `wake` (a descriptor, -1 for none) has become
  // readable or `milliseconds` have passed (-1: no limit).
  void AwaitInput(int milliseconds, int wake) const;
  void Bell();

 private:
  static void OnConnectionBroken(_XDisplay* connection, void* link);

  _XDisplay* connection_ = nullptr;
  bool lost_ = false;
};

}  // namespace kelvo::display::sdl
