/*
 * Holds an xkbcommon keymap with the state built on it, and answers questions about keys from the
 * two. SetKeymap must succeed first; until then keys have no code or text and no modifier counts
 * as held. SetModifiers then keeps the state current, and the answers depend on it. Callers pass
 * Linux input codes, and the offset to xkb's codes is added here.
 */
#include "platform/display/wayland/keyboard.h"

#include <sys/mman.h>

#include "platform/display/display.h"
#include "platform/display/wayland/key_mapping.h"

namespace kelvo::display::wayland {
namespace {

// xkbcommon's key codes are X's: the Linux input code plus 8.
constexpr std::uint32_t kXkbCodeOffset = 8;
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDeleteCharacter = 0x7f;

// xkbcommon returns -1 for a modifier the keymap lacks, which counts as not held.
bool Active(xkb_state* state, const char* modifier) {
  return xkb_state_mod_name_is_active(state, modifier, XKB_STATE_MODS_EFFECTIVE) > 0;
}

}  // namespace

Keyboard::Keyboard() : context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {}

Keyboard::~Keyboard() {
  xkb_state_unref(state_);
  xkb_keymap_unref(keymap_);
  xkb_context_unref(context_);
}

bool Keyboard::SetKeymap(int fd, std::uint32_t size) {
  void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (text == MAP_FAILED) return false;
  // The size sent includes the terminating null, which the length given to xkbcommon leaves out.
  xkb_keymap* keymap =
      context_ ? xkb_keymap_new_from_buffer(context_, static_cast<const char*>(text),
                                            size > 0 ? size - 1 : 0, XKB_KEYMAP_FORMAT_TEXT_V1,
                                            XKB_KEYMAP_COMPILE_NO_FLAGS)
               : nullptr;
  munmap(text, size);
  // A keymap that does not parse leaves the old one in use. A good one starts with no modifiers
  // held until SetModifiers is called.
  if (!keymap) return false;
  xkb_state_unref(state_);
  xkb_keymap_unref(keymap_);
  keymap_ = keymap;
  state_ = xkb_state_new(keymap_);
  return state_ != nullptr;
}

void Keyboard::SetModifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked,
                            std::uint32_t group) {
  // The compositor sends one group for the layout, passed as the locked one with the other two at
  // 0.
  if (state_) xkb_state_update_mask(state_, depressed, latched, locked, 0, 0, group);
}

int Keyboard::VirtualKey(std::uint32_t code) const {
  if (!state_) return 0;
  const xkb_keycode_t key = code + kXkbCodeOffset;
  const xkb_layout_index_t layout = xkb_state_key_get_layout(state_, key);
  const xkb_keysym_t* symbols = nullptr;
  // Level 0 is what the key gives unshifted, whatever is held now.
  const int count = xkb_keymap_key_get_syms_by_level(keymap_, key, layout, 0, &symbols);
  const xkb_keysym_t base = count > 0 ? symbols[0] : XKB_KEY_NoSymbol;
  return VirtualKeyOf(base, xkb_state_key_get_one_sym(state_, key), code);
}

std::string Keyboard::Text(std::uint32_t code) const {
  if (!state_ || Active(state_, XKB_MOD_NAME_CTRL) || Active(state_, XKB_MOD_NAME_ALT)) return {};
  char text[64] = {};
  xkb_state_key_get_utf8(state_, code + kXkbCodeOffset, text, sizeof text);
  // Unsigned, so that a UTF-8 lead byte such as 0xC3 lies above 0x20 instead of being negative.
  // Keys such as Escape and Delete yield control characters, and a key without text a 0.
  const auto first = static_cast<unsigned char>(text[0]);
  if (first < kFirstPrintable || first == kDeleteCharacter) return {};
  return text;
}

bool Keyboard::Repeats(std::uint32_t code) const {
  return keymap_ && xkb_keymap_key_repeats(keymap_, code + kXkbCodeOffset);
}

unsigned Keyboard::Modifiers() const {
  if (!state_) return 0;
  unsigned bits = 0;
  if (Active(state_, XKB_MOD_NAME_SHIFT)) bits |= kShift;
  if (Active(state_, XKB_MOD_NAME_CTRL)) bits |= kControl;
  if (Active(state_, XKB_MOD_NAME_ALT)) bits |= kAlt;
  return bits;
}

}  // namespace kelvo::display::wayland
