/*
 * Turns an SDL key into a Windows virtual-key code through a chain of rules in which the first
 * match wins: letters by layout, the digit row by place, function keys, named keys, the keypad,
 * and last the key's place on the board. The order matters, as the last rules serve keys whose
 * layout character matched nothing earlier. The tables are constant and no state is kept between
 * calls; modifier bits are translated separately.
 */
#include "platform/display/sdl/key_mapping.h"

#include <algorithm>
#include <iterator>

#include "platform/display/display.h"
#include "platform/windef/virtual_keys.h"

namespace kelvo::display::sdl {

namespace {

// Several SDL keys may share one virtual key: left and right Shift both give VK_SHIFT, so the side
// is lost.
struct KeyCode {
  SDL_Keycode sdl;
  int virtualKey;
};

// Keys named by what they do, wherever the layout puts them.
constexpr KeyCode kNamedKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_TAB, VK_TAB},
    {SDLK_CLEAR, VK_CLEAR},
    {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
    {SDLK_PAUSE, VK_PAUSE},
    {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},
    {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},
    {SDLK_PRINTSCREEN, VK_SNAPSHOT},
    {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},
    {SDLK_HELP, VK_HELP},
    {SDLK_LGUI, VK_LWIN},
    {SDLK_RGUI, VK_RWIN},
    {SDLK_APPLICATION, VK_APPS},
    {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_DIVIDE, VK_DIVIDE},
    {SDLK_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDLK_SCROLLLOCK, VK_SCROLL},
    {SDLK_SEMICOLON, VK_OEM_1},
    {SDLK_EQUALS, VK_OEM_PLUS},
    {SDLK_COMMA, VK_OEM_COMMA},
    {SDLK_MINUS, VK_OEM_MINUS},
    {SDLK_PERIOD, VK_OEM_PERIOD},
    {SDLK_SLASH, VK_OEM_2},
    {SDLK_BACKQUOTE, VK_OEM_3},
    {SDLK_LEFTBRACKET, VK_OEM_4},
    {SDLK_BACKSLASH, VK_OEM_5},
    {SDLK_RIGHTBRACKET, VK_OEM_6},
    {SDLK_QUOTE, VK_OEM_7},
};

struct PadKey {
  SDL_Keycode sdl;
  int withNumLock;
  int withoutNumLock;
};

// With Num Lock off the keypad moves the caret.
constexpr PadKey kKeypad[] = {
    {SDLK_KP_0, VK_NUMPAD0 + 0, VK_INSERT},  {SDLK_KP_1, VK_NUMPAD0 + 1, VK_END},
    {SDLK_KP_2, VK_NUMPAD0 + 2, VK_DOWN},    {SDLK_KP_3, VK_NUMPAD0 + 3, VK_NEXT},
    {SDLK_KP_4, VK_NUMPAD0 + 4, VK_LEFT},    {SDLK_KP_5, VK_NUMPAD0 + 5, VK_CLEAR},
    {SDLK_KP_6, VK_NUMPAD0 + 6, VK_RIGHT},   {SDLK_KP_7, VK_NUMPAD0 + 7, VK_HOME},
    {SDLK_KP_8, VK_NUMPAD0 + 8, VK_UP},      {SDLK_KP_9, VK_NUMPAD0 + 9, VK_PRIOR},
    {SDLK_KP_PERIOD, VK_DECIMAL, VK_DELETE},
};

struct PositionCode {
  SDL_Scancode sdl;
  int virtualKey;
};

// Punctuation keys whose layout gives them letters of its own, by their place on the keyboard.
constexpr PositionCode kPunctuationPlaces[] = {
    {SDL_SCANCODE_SEMICOLON, VK_OEM_1},   {SDL_SCANCODE_EQUALS, VK_OEM_PLUS},
    {SDL_SCANCODE_COMMA, VK_OEM_COMMA},   {SDL_SCANCODE_MINUS, VK_OEM_MINUS},
    {SDL_SCANCODE_PERIOD, VK_OEM_PERIOD}, {SDL_SCANCODE_SLASH, VK_OEM_2},
    {SDL_SCANCODE_GRAVE, VK_OEM_3},       {SDL_SCANCODE_LEFTBRACKET, VK_OEM_4},
    {SDL_SCANCODE_BACKSLASH, VK_OEM_5},   {SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6},
    {SDL_SCANCODE_APOSTROPHE, VK_OEM_7},  {SDL_SCANCODE_NONUSBACKSLASH, VK_OEM_102},
};

// SDL's keycodes hold F1 to F12 and F13 to F24 in two separate runs, so each needs its own base:
// SDLK_F15 gives VK_F13 + 2. The 0 for other keys lets the caller go on to its next rule.
int FunctionKeyOf(SDL_Keycode sym) {
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return VK_F1 + (sym - SDLK_F1);
  if (sym >= SDLK_F13 && sym <= SDLK_F24) return VK_F13 + (sym - SDLK_F13);
  return 0;
}

// Linear search on the sdl member that the entries of all three tables share. A miss gives the
// table's end, which callers must rule out before reading the entry.
template <typename Table, typename Key>
auto Find(const Table& table, Key key) {
  return std::find_if(std::begin(table), std::end(table),
                      [key](const auto& entry) { return entry.sdl == key; });
}

}  // namespace

// Letters follow the layout as Windows does; digits keep their row even where the layout
// types other characters there unshifted.
int VirtualKeyOf(const SDL_Keysym& key) {
  // SDL's letter keycodes are lowercase, virtual keys uppercase: SDLK_c gives 'A' + 2, which is
  // 'C'.
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);
  if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9)
    return '1' + (key.scancode - SDL_SCANCODE_1);
  // Scancodes run from 1 to 9 and then 0, so 0 does not fit the sum above.
  if (key.scancode == SDL_SCANCODE_0) return '0';
  if (int f = FunctionKeyOf(key.sym)) return f;
  if (auto it = Find(kNamedKeys, key.sym); it != std::end(kNamedKeys)) return it->virtualKey;
  // Num Lock is taken from the key's own modifier state: SDLK_KP_7 gives VK_NUMPAD0 + 7 with it
  // on, VK_HOME with it off.
  if (auto it = Find(kKeypad, key.sym); it != std::end(kKeypad))
    return (key.mod & KMOD_NUM) ? it->withNumLock : it->withoutNumLock;
  // Reached when the layout gives the key no Latin letter, as a Cyrillic one does; the key at the
  // A place then still gives 'A'.
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
    return 'A' + (key.scancode - SDL_SCANCODE_A);
  if (auto it = Find(kPunctuationPlaces, key.scancode); it != std::end(kPunctuationPlaces))
    return it->virtualKey;
  return 0;
}

// Each KMOD mask covers the left and right key, so either sets the bit. Num Lock, Caps Lock and
// the rest are dropped.
unsigned ModifiersOf(Uint16 keyModifiers) {
  unsigned bits = 0;
  if (keyModifiers & KMOD_SHIFT) bits |= kShift;
  if (keyModifiers & KMOD_CTRL) bits |= kControl;
  if (keyModifiers & KMOD_ALT) bits |= kAlt;
  return bits;
}

}  // namespace kelvo::display::sdl
