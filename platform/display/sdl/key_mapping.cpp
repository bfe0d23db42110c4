#include "platform/display/sdl/key_mapping.h"

#include <algorithm>
#include <iterator>

#include "platform/display/display.h"

namespace display::sdl {

namespace {

struct KeyCode {
  SDL_Keycode sdl;
  int virtualKey;
};

// Keys named by what they do, wherever the layout puts them.
constexpr KeyCode kNamedKeys[] = {
    {SDLK_BACKSPACE, 0x08},   {SDLK_TAB, 0x09},          {SDLK_CLEAR, 0x0C},
    {SDLK_RETURN, 0x0D},      {SDLK_KP_ENTER, 0x0D},     {SDLK_LSHIFT, 0x10},
    {SDLK_RSHIFT, 0x10},      {SDLK_LCTRL, 0x11},        {SDLK_RCTRL, 0x11},
    {SDLK_LALT, 0x12},        {SDLK_RALT, 0x12},         {SDLK_PAUSE, 0x13},
    {SDLK_CAPSLOCK, 0x14},    {SDLK_ESCAPE, 0x1B},       {SDLK_SPACE, 0x20},
    {SDLK_PAGEUP, 0x21},      {SDLK_PAGEDOWN, 0x22},     {SDLK_END, 0x23},
    {SDLK_HOME, 0x24},        {SDLK_LEFT, 0x25},         {SDLK_UP, 0x26},
    {SDLK_RIGHT, 0x27},       {SDLK_DOWN, 0x28},         {SDLK_PRINTSCREEN, 0x2C},
    {SDLK_INSERT, 0x2D},      {SDLK_DELETE, 0x2E},       {SDLK_HELP, 0x2F},
    {SDLK_LGUI, 0x5B},        {SDLK_RGUI, 0x5C},         {SDLK_APPLICATION, 0x5D},
    {SDLK_KP_MULTIPLY, 0x6A}, {SDLK_KP_PLUS, 0x6B},      {SDLK_KP_MINUS, 0x6D},
    {SDLK_KP_DIVIDE, 0x6F},   {SDLK_NUMLOCKCLEAR, 0x90}, {SDLK_SCROLLLOCK, 0x91},
    {SDLK_SEMICOLON, 0xBA},   {SDLK_EQUALS, 0xBB},       {SDLK_COMMA, 0xBC},
    {SDLK_MINUS, 0xBD},       {SDLK_PERIOD, 0xBE},       {SDLK_SLASH, 0xBF},
    {SDLK_BACKQUOTE, 0xC0},   {SDLK_LEFTBRACKET, 0xDB},  {SDLK_BACKSLASH, 0xDC},
    {SDLK_RIGHTBRACKET, 0xDD}, {SDLK_QUOTE, 0xDE},
};

struct PadKey {
  SDL_Keycode sdl;
  int withNumLock;
  int withoutNumLock;
};

// With Num Lock off the keypad moves the caret.
constexpr PadKey kKeypad[] = {
    {SDLK_KP_0, 0x60, 0x2D}, {SDLK_KP_1, 0x61, 0x23}, {SDLK_KP_2, 0x62, 0x28},
    {SDLK_KP_3, 0x63, 0x22}, {SDLK_KP_4, 0x64, 0x25}, {SDLK_KP_5, 0x65, 0x0C},
    {SDLK_KP_6, 0x66, 0x27}, {SDLK_KP_7, 0x67, 0x24}, {SDLK_KP_8, 0x68, 0x26},
    {SDLK_KP_9, 0x69, 0x21}, {SDLK_KP_PERIOD, 0x6E, 0x2E},
};

struct PositionCode {
  SDL_Scancode sdl;
  int virtualKey;
};

// Punctuation keys whose layout gives them letters of its own, by their place on the keyboard.
constexpr PositionCode kPunctuationPlaces[] = {
    {SDL_SCANCODE_SEMICOLON, 0xBA},    {SDL_SCANCODE_EQUALS, 0xBB},
    {SDL_SCANCODE_COMMA, 0xBC},        {SDL_SCANCODE_MINUS, 0xBD},
    {SDL_SCANCODE_PERIOD, 0xBE},       {SDL_SCANCODE_SLASH, 0xBF},
    {SDL_SCANCODE_GRAVE, 0xC0},        {SDL_SCANCODE_LEFTBRACKET, 0xDB},
    {SDL_SCANCODE_BACKSLASH, 0xDC},    {SDL_SCANCODE_RIGHTBRACKET, 0xDD},
    {SDL_SCANCODE_APOSTROPHE, 0xDE},   {SDL_SCANCODE_NONUSBACKSLASH, 0xE2},
};

constexpr int kFirstFunctionKey = 0x70;  // F1; F13 to F24 follow F12

int FunctionKeyOf(SDL_Keycode sym) {
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return kFirstFunctionKey + (sym - SDLK_F1);
  if (sym >= SDLK_F13 && sym <= SDLK_F24) return kFirstFunctionKey + 12 + (sym - SDLK_F13);
  return 0;
}

template <typename Table, typename Key>
auto Find(const Table& table, Key key) {
  return std::find_if(std::begin(table), std::end(table),
                      [key](const auto& entry) { return entry.sdl == key; });
}

}  // namespace

// Letters follow the layout as Windows does; digits keep their row even where the layout
// types other characters there unshifted.
int VirtualKeyOf(const SDL_Keysym& key) {
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);
  if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9)
    return '1' + (key.scancode - SDL_SCANCODE_1);
  if (key.scancode == SDL_SCANCODE_0) return '0';
  if (int f = FunctionKeyOf(key.sym)) return f;
  if (auto it = Find(kNamedKeys, key.sym); it != std::end(kNamedKeys)) return it->virtualKey;
  if (auto it = Find(kKeypad, key.sym); it != std::end(kKeypad))
    return (key.mod & KMOD_NUM) ? it->withNumLock : it->withoutNumLock;
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
    return 'A' + (key.scancode - SDL_SCANCODE_A);
  if (auto it = Find(kPunctuationPlaces, key.scancode); it != std::end(kPunctuationPlaces))
    return it->virtualKey;
  return 0;
}

unsigned ModifiersOf(Uint16 keyModifiers) {
  unsigned bits = 0;
  if (keyModifiers & KMOD_SHIFT) bits |= kShift;
  if (keyModifiers & KMOD_CTRL) bits |= kControl;
  if (keyModifiers & KMOD_ALT) bits |= kAlt;
  return bits;
}

}  // namespace display::sdl
