/*
 * Checks how SDL keysyms become Windows virtual-key codes and how SDL's modifier bits become the
 * display's own. A keysym carries both the key's place on the keyboard (scancode) and what the
 * layout types there (sym), so several table rows set the two at odds to show which one decides.
 */
#include "platform/display/sdl/key_mapping.h"

#include <gtest/gtest.h>

#include "platform/display/display.h"

namespace kelvo::display::sdl {
namespace {

// Takes place and layout meaning apart, so that a row can stand for a layout other than the US
// one.
SDL_Keysym Key(SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Keysym k{};
  k.scancode = scancode;
  k.sym = sym;
  k.mod = mod;
  return k;
}

struct KeyCase {
  // Printed when the row fails, since one EXPECT serves the whole table.
  const char* what;
  SDL_Keysym key;
  // The expected code, 0 for a key that has none.
  int virtualKey;
};

TEST(VirtualKeyOf, MapsKeysAsWindowsNamesThem) {
  // What the layout types wins where it has a code: Q's place typing `a` gives 'A', M's place
  // typing a comma gives 0xBC. Where it has none, the place decides: 0x0430 on F's place gives
  // 'F', 0xF6 on the semicolon's gives 0xBA. Keypad 7 is 0x60 + 7 = 0x67 with Num Lock and Home,
  // 0x24, without.
  const KeyCase cases[] = {
      {"letter", Key(SDL_SCANCODE_A, SDLK_a), 'A'},
      {"last letter", Key(SDL_SCANCODE_Z, SDLK_z), 'Z'},
      {"letter where the layout puts it", Key(SDL_SCANCODE_Q, SDLK_a), 'A'},
      {"letter of another alphabet, by place", Key(SDL_SCANCODE_F, 0x0430), 'F'},
      {"digit", Key(SDL_SCANCODE_7, SDLK_7), '7'},
      {"zero", Key(SDL_SCANCODE_0, SDLK_0), '0'},
      {"digit row typing a symbol", Key(SDL_SCANCODE_1, SDLK_AMPERSAND), '1'},
      {"backspace", Key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), 0x08},
      {"tab", Key(SDL_SCANCODE_TAB, SDLK_TAB), 0x09},
      {"return", Key(SDL_SCANCODE_RETURN, SDLK_RETURN), 0x0D},
      {"keypad enter", Key(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), 0x0D},
      {"left shift", Key(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT), 0x10},
      {"right shift", Key(SDL_SCANCODE_RSHIFT, SDLK_RSHIFT), 0x10},
      {"right control", Key(SDL_SCANCODE_RCTRL, SDLK_RCTRL), 0x11},
      {"right alt", Key(SDL_SCANCODE_RALT, SDLK_RALT), 0x12},
      {"escape", Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), 0x1B},
      {"space", Key(SDL_SCANCODE_SPACE, SDLK_SPACE), 0x20},
      {"page up", Key(SDL_SCANCODE_PAGEUP, SDLK_PAGEUP), 0x21},
      {"page down", Key(SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN), 0x22},
      {"end", Key(SDL_SCANCODE_END, SDLK_END), 0x23},
      {"home", Key(SDL_SCANCODE_HOME, SDLK_HOME), 0x24},
      {"left", Key(SDL_SCANCODE_LEFT, SDLK_LEFT), 0x25},
      {"up", Key(SDL_SCANCODE_UP, SDLK_UP), 0x26},
      {"right", Key(SDL_SCANCODE_RIGHT, SDLK_RIGHT), 0x27},
      {"down", Key(SDL_SCANCODE_DOWN, SDLK_DOWN), 0x28},
      {"insert", Key(SDL_SCANCODE_INSERT, SDLK_INSERT), 0x2D},
      {"delete", Key(SDL_SCANCODE_DELETE, SDLK_DELETE), 0x2E},
      {"F1", Key(SDL_SCANCODE_F1, SDLK_F1), 0x70},
      {"F10", Key(SDL_SCANCODE_F10, SDLK_F10), 0x79},
      {"F12", Key(SDL_SCANCODE_F12, SDLK_F12), 0x7B},
      {"F13 after F12", Key(SDL_SCANCODE_F13, SDLK_F13), 0x7C},
      {"keypad digit with Num Lock", Key(SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM), 0x67},
      {"keypad digit without Num Lock", Key(SDL_SCANCODE_KP_7, SDLK_KP_7), 0x24},
      {"keypad point without Num Lock", Key(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD), 0x2E},
      {"keypad plus", Key(SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS), 0x6B},
      {"semicolon", Key(SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON), 0xBA},
      {"comma where the layout puts it", Key(SDL_SCANCODE_M, SDLK_COMMA), 0xBC},
      {"accented letter on a punctuation key", Key(SDL_SCANCODE_SEMICOLON, 0xF6), 0xBA},
      {"key Windows has no name for", Key(SDL_SCANCODE_MUTE, SDLK_MUTE), 0},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(VirtualKeyOf(c.key), c.virtualKey) << c.what;
}

TEST(ModifiersOf, JoinsLeftAndRightAndDropsLocks) {
  EXPECT_EQ(ModifiersOf(KMOD_NONE), 0u);
  EXPECT_EQ(ModifiersOf(KMOD_RSHIFT), unsigned{kShift});
  EXPECT_EQ(ModifiersOf(KMOD_LSHIFT | KMOD_RCTRL | KMOD_LALT), unsigned{kShift | kControl | kAlt});
  // Locks stay on between key presses, so letting them through would make a plain key look
  // modified.
  EXPECT_EQ(ModifiersOf(KMOD_NUM | KMOD_CAPS | KMOD_GUI), 0u);
}

}  // namespace
}  // namespace kelvo::display::sdl
