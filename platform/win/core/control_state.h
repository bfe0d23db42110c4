// What the rooms above the core keep with a window (a dialog's record, a predefined control's
// state): it dies with the window. The predefined controls reach theirs through this accessor
// alone; everything else they do with the calls an application has.
#pragma once

#include <memory>

#include "platform/windef/windef.h"

namespace kelvo::win {

struct WindowExtra {
  virtual ~WindowExtra() = default;
};

// The slot for the state of the control that `window` is; null when there is no such window.
std::unique_ptr<WindowExtra>* ControlStateSlot(HWND window);

// The state that a predefined control of that kind keeps with its window; null for any other.
template <class State>
State* ControlStateOf(HWND window) {
  std::unique_ptr<WindowExtra>* slot = ControlStateSlot(window);
  return slot ? dynamic_cast<State*>(slot->get()) : nullptr;
}

}  // namespace kelvo::win
