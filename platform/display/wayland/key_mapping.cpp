/*
 * Turns a key into a VK_ code by trying one rule after another, the first match winning. Latin
 * letters go by the layout, digits by their place, and function keys, the keypad and named keys by
 * their symbol; a key still without a code goes by its place among the letters, then among the
 * punctuation. The order matters, since one key can satisfy several rules. The tables are constant
 * and no state is kept, so the same three inputs give the same code.
 */
#include "platform/display/wayland/key_mapping.h"

#include <linux/input-event-codes.h>

#include <algorithm>
#include <iterator>
#include <string_view>

#include "platform/windef/virtual_keys.h"

namespace kelvo::display::wayland {
namespace {

struct SymbolKey {
  xkb_keysym_t symbol;
  int virtualKey;
};

// Keys named by what they do, wherever the layout puts them; the keypad as it types now.
constexpr SymbolKey kNamedKeys[] = {
    {XKB_KEY_BackSpace, VK_BACK},
    {XKB_KEY_Tab, VK_TAB},
    {XKB_KEY_ISO_Left_Tab, VK_TAB},
    {XKB_KEY_Clear, VK_CLEAR},
    {XKB_KEY_Return, VK_RETURN},
    {XKB_KEY_KP_Enter, VK_RETURN},
    {XKB_KEY_Shift_L, VK_SHIFT},
    {XKB_KEY_Shift_R, VK_SHIFT},
    {XKB_KEY_Control_L, VK_CONTROL},
    {XKB_KEY_Control_R, VK_CONTROL},
    {XKB_KEY_Alt_L, VK_MENU},
    {XKB_KEY_Alt_R, VK_MENU},
    {XKB_KEY_ISO_Level3_Shift, VK_MENU},
    {XKB_KEY_Pause, VK_PAUSE},
    {XKB_KEY_Caps_Lock, VK_CAPITAL},
    {XKB_KEY_Escape, VK_ESCAPE},
    {XKB_KEY_space, VK_SPACE},
    {XKB_KEY_Prior, VK_PRIOR},
    {XKB_KEY_Next, VK_NEXT},
    {XKB_KEY_End, VK_END},
    {XKB_KEY_Home, VK_HOME},
    {XKB_KEY_Left, VK_LEFT},
    {XKB_KEY_Up, VK_UP},
    {XKB_KEY_Right, VK_RIGHT},
    {XKB_KEY_Down, VK_DOWN},
    {XKB_KEY_Print, VK_SNAPSHOT},
    {XKB_KEY_Insert, VK_INSERT},
    {XKB_KEY_Delete, VK_DELETE},
    {XKB_KEY_Help, VK_HELP},
    {XKB_KEY_Super_L, VK_LWIN},
    {XKB_KEY_Super_R, VK_RWIN},
    {XKB_KEY_Menu, VK_APPS},
    {XKB_KEY_KP_Multiply, VK_MULTIPLY},
    {XKB_KEY_KP_Add, VK_ADD},
    {XKB_KEY_KP_Subtract, VK_SUBTRACT},
    {XKB_KEY_KP_Divide, VK_DIVIDE},
    {XKB_KEY_Num_Lock, VK_NUMLOCK},
    {XKB_KEY_Scroll_Lock, VK_SCROLL},
    {XKB_KEY_semicolon, VK_OEM_1},
    {XKB_KEY_equal, VK_OEM_PLUS},
    {XKB_KEY_comma, VK_OEM_COMMA},
    {XKB_KEY_minus, VK_OEM_MINUS},
    {XKB_KEY_period, VK_OEM_PERIOD},
    {XKB_KEY_slash, VK_OEM_2},
    {XKB_KEY_grave, VK_OEM_3},
    {XKB_KEY_bracketleft, VK_OEM_4},
    {XKB_KEY_backslash, VK_OEM_5},
    {XKB_KEY_bracketright, VK_OEM_6},
    {XKB_KEY_apostrophe, VK_OEM_7},
    // With Num Lock off the keypad moves the caret.
    {XKB_KEY_KP_Insert, VK_INSERT},
    {XKB_KEY_KP_End, VK_END},
    {XKB_KEY_KP_Down, VK_DOWN},
    {XKB_KEY_KP_Next, VK_NEXT},
    {XKB_KEY_KP_Left, VK_LEFT},
    {XKB_KEY_KP_Begin, VK_CLEAR},
    {XKB_KEY_KP_Right, VK_RIGHT},
    {XKB_KEY_KP_Home, VK_HOME},
    {XKB_KEY_KP_Up, VK_UP},
    {XKB_KEY_KP_Prior, VK_PRIOR},
    {XKB_KEY_KP_Delete, VK_DELETE},
    {XKB_KEY_KP_Decimal, VK_DECIMAL},
    {XKB_KEY_KP_Separator, VK_DECIMAL},
};

struct CodeKey {
  std::uint32_t code;
  int virtualKey;
};

// Punctuation keys whose layout gives them letters of its own, by their place on the keyboard.
constexpr CodeKey kPunctuationPlaces[] = {
    {KEY_SEMICOLON, VK_OEM_1},  {KEY_EQUAL, VK_OEM_PLUS},   {KEY_COMMA, VK_OEM_COMMA},
    {KEY_MINUS, VK_OEM_MINUS},  {KEY_DOT, VK_OEM_PERIOD},   {KEY_SLASH, VK_OEM_2},
    {KEY_GRAVE, VK_OEM_3},      {KEY_LEFTBRACE, VK_OEM_4},  {KEY_BACKSLASH, VK_OEM_5},
    {KEY_RIGHTBRACE, VK_OEM_6}, {KEY_APOSTROPHE, VK_OEM_7}, {KEY_102ND, VK_OEM_102},
};

// The letter keys' rows, by their first key's code.
struct LetterRow {
  std::uint32_t first;
  std::string_view letters;
};
constexpr LetterRow kLetterRows[] = {
    {KEY_Q, "QWERTYUIOP"}, {KEY_A, "ASDFGHJKL"}, {KEY_Z, "ZXCVBNM"}};

// Linux codes run without a gap along each row, so the distance from the row's first key indexes
// its letters: KEY_W is KEY_Q + 1 and gives 'W'. 0 means the place holds no letter.
int LetterAt(std::uint32_t code) {
  for (const LetterRow& row : kLetterRows)
    if (code >= row.first && code < row.first + row.letters.size())
      return row.letters[code - row.first];
  return 0;
}

int FunctionKeyOf(xkb_keysym_t symbol) {
  if (symbol >= XKB_KEY_F1 && symbol <= XKB_KEY_F24)
    return VK_F1 + static_cast<int>(symbol - XKB_KEY_F1);
  return 0;
}

// `field` picks the member to compare, so one search serves both tables. A miss gives the table's
// end, which the caller must rule out before reading the entry.
template <typename Table, typename Key, typename Field>
auto Find(const Table& table, Key key, Field field) {
  return std::find_if(std::begin(table), std::end(table),
                      [key, field](const auto& entry) { return entry.*field == key; });
}

bool OnKeypad(xkb_keysym_t symbol) { return symbol >= XKB_KEY_KP_Space && symbol <= XKB_KEY_KP_9; }

}  // namespace

// Letters follow the layout as Windows does; digits keep their row even where the layout types
// other characters there unshifted.
int VirtualKeyOf(xkb_keysym_t base, xkb_keysym_t current, std::uint32_t code) {
  // The VK_ codes of letters are their ASCII capitals. On a French layout the key at KEY_Q types
  // 'a' and so gives 'A'.
  if (base >= XKB_KEY_a && base <= XKB_KEY_z) return 'A' + static_cast<int>(base - XKB_KEY_a);
  if (base >= XKB_KEY_A && base <= XKB_KEY_Z) return 'A' + static_cast<int>(base - XKB_KEY_A);
  // The codes run from KEY_1 to KEY_9 and then KEY_0, so zero needs its own case. KEY_3 gives '1'
  // + 2, which is '3', also on a French layout that types a quotation mark there.
  if (code >= KEY_1 && code <= KEY_0)
    return code == KEY_0 ? '0' : '1' + static_cast<int>(code - KEY_1);
  if (int f = FunctionKeyOf(base)) return f;
  // The keypad's 1 has the base KP_End. With Num Lock on it types KP_1 and becomes VK_NUMPAD0 + 1;
  // with it off it types KP_End and becomes VK_END. Other keys keep their base, so Shift does not
  // change their code.
  const xkb_keysym_t symbol = OnKeypad(base) ? current : base;
  if (symbol >= XKB_KEY_KP_0 && symbol <= XKB_KEY_KP_9)
    return VK_NUMPAD0 + static_cast<int>(symbol - XKB_KEY_KP_0);
  if (auto it = Find(kNamedKeys, symbol, &SymbolKey::symbol); it != std::end(kNamedKeys))
    return it->virtualKey;
  // This serves layouts without Latin letters: a Russian one has a Cyrillic letter at KEY_Q, which
  // gives 'Q'. It must come after the names, because a French layout has its comma at KEY_M.
  if (int letter = LetterAt(code)) return letter;
  if (auto it = Find(kPunctuationPlaces, code, &CodeKey::code); it != std::end(kPunctuationPlaces))
    return it->virtualKey;
  return 0;
}

}  // namespace kelvo::display::wayland
