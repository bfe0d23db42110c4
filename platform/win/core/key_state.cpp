// The state of the modifier keys, as the input message taken last found it.
#include "platform/win/core/system_state.h"

namespace {

constexpr int kHeld = -0x8000;  // the high bit of a 16-bit answer

}  // namespace

int GetKeyState(int virtualKey) {
  const unsigned held = kelvo::win::State().heldKeys;
  switch (virtualKey) {
    case VK_SHIFT: return (held & display::kShift) ? kHeld : 0;
    case VK_CONTROL: return (held & display::kControl) ? kHeld : 0;
    case VK_MENU: return (held & display::kAlt) ? kHeld : 0;
    default: return 0;
  }
}
