// The compositor's keymap and the keyboard's state through xkbcommon: each key as a VK_ code and
// the text it types, and the modifiers held.
#pragma once

#include <cstdint>
#include <string>

#include <xkbcommon/xkbcommon.h>

namespace kelvo::display::wayland {

class Keyboard {
 public:
  Keyboard();
  ~Keyboard();
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  // The keymap the compositor sent, as text in the file `fd`; false when it cannot be read.
  bool SetKeymap(int fd, std::uint32_t size);
  void SetModifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked,
                    std::uint32_t group);

  // `code` is the Linux input code the compositor gives.
  int VirtualKey(std::uint32_t code) const;
  // What the key types with the modifiers held: empty for none, or with Control or Alt held.
  std::string Text(std::uint32_t code) const;
  bool Repeats(std::uint32_t code) const;
  // The Modifier bits of Shift, Control and Alt.
  unsigned Modifiers() const;

 private:
  xkb_context* context_;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* state_ = nullptr;
};

}  // namespace kelvo::display::wayland
