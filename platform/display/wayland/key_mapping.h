// Keys as the compositor's keymap names them, in the one key vocabulary
// (platform/windef/virtual_keys.h), as the SDL backend maps them on X.
#pragma once

#include <cstdint>

#include <xkbcommon/xkbcommon.h>

namespace kelvo::display::wayland {

// The VK_ code of a key: `base` is the symbol its layout gives it unshifted, `current` the one
// it types now (which follows Num Lock on the keypad), `code` its Linux input code; 0 for a key
// the vocabulary has no name for.
int VirtualKeyOf(xkb_keysym_t base, xkb_keysym_t current, std::uint32_t code);

}  // namespace kelvo::display::wayland
