// The Wayland backend's keyboard on real keymaps of several layouts, handed over as a compositor
// hands them: as text in a file.
#include "platform/display/wayland/keyboard.h"

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/display/display.h"
#include "platform/windef/virtual_keys.h"

namespace kelvo::display::wayland {
namespace {

// Bits, so that they can be combined. Num Lock goes into the locked modifiers, the other two into
// the depressed ones.
enum Held : unsigned { kNone = 0, kWithShift = 1, kWithControl = 2, kWithNumLock = 4 };

// A keyboard with the keymap of `layout`, in the state of the modifiers `held`.
class LayoutKeyboard {
 public:
  // Compiles the layout's keymap, writes its text to an in-memory file and has keyboard_ load it
  // from there, then sets the modifiers. loaded_ stays false if the layout does not compile, the
  // file cannot be made or written whole, or SetKeymap refuses it.
  LayoutKeyboard(const char* layout, unsigned held) {
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names names{nullptr, nullptr, layout, nullptr, nullptr};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap) {
      xkb_context_unref(context);
      return;
    }
    char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    // Counts the closing NUL, so the file holds that as well.
    const std::size_t size = std::strlen(text) + 1;
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    // The order of the conditions matters: SetKeymap is reached only once the whole text is in the
    // file. The descriptor stays this constructor's own and is closed below whatever the outcome.
    loaded_ = fd >= 0 && write(fd, text, size) == static_cast<ssize_t>(size) &&
              keyboard_.SetKeymap(fd, static_cast<std::uint32_t>(size));
    if (fd >= 0) close(fd);
    std::free(text);
    // Each keymap numbers its modifiers itself, so the bit is looked up by name: index 0 gives 1,
    // index 2 gives 4. It reads the keymap, which is therefore released only after the last use.
    const auto mask = [keymap](const char* name) {
      return 1u << xkb_keymap_mod_get_index(keymap, name);
    };
    std::uint32_t depressed = 0, locked = 0;
    if (held & kWithShift) depressed |= mask(XKB_MOD_NAME_SHIFT);
    if (held & kWithControl) depressed |= mask(XKB_MOD_NAME_CTRL);
    if (held & kWithNumLock) locked |= mask(XKB_MOD_NAME_NUM);
    keyboard_.SetModifiers(depressed, 0, locked, 0);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
  }

  bool loaded_ = false;
  Keyboard keyboard_;
};

// One key press in one state. The code names a place on the keyboard by its US label, so KEY_Q
// with the French layout is the key that types "a". The text is UTF-8, and empty for a key that
// types nothing.
struct KeyCase {
  const char* what;
  const char* layout;
  std::uint32_t code;
  unsigned held;
  int virtualKey;
  const char* text;
};

TEST(WaylandKeyboard, NamesKeysAsWindowsDoesAndTypesTheLayoutsText) {
  // Where the layout types a letter from A to Z, the virtual key follows the letter; otherwise it
  // follows the place. KEY_F with the Russian layout types a Cyrillic letter, the bytes D0 B0, and
  // is still 'F'; KEY_2 with the French one types an accented e and is still '2'.
  const KeyCase cases[] = {
      {"letter", "us", KEY_A, kNone, 'A', "a"},
      {"shifted letter", "us", KEY_A, kWithShift, 'A', "A"},
      {"letter with Control types nothing", "us", KEY_A, kWithControl, 'A', ""},
      {"letter where the layout puts it", "fr", KEY_Q, kNone, 'A', "a"},
      {"letter where another layout puts it", "de", KEY_Y, kNone, 'Z', "z"},
      {"letter of another alphabet, by place", "ru", KEY_F, kNone, 'F', "\xD0\xB0"},
      {"digit", "us", KEY_7, kNone, '7', "7"},
      {"zero", "us", KEY_0, kNone, '0', "0"},
      {"digit row typing a letter", "fr", KEY_2, kNone, '2', "\xC3\xA9"},
      {"punctuation, shifted", "us", KEY_SEMICOLON, kWithShift, VK_OEM_1, ":"},
      {"punctuation key of a layout's letter, by place", "de", KEY_SEMICOLON, kNone, VK_OEM_1,
       "\xC3\xB6"},
      {"escape", "us", KEY_ESC, kNone, VK_ESCAPE, ""},
      {"return", "us", KEY_ENTER, kNone, VK_RETURN, ""},
      {"backspace", "us", KEY_BACKSPACE, kNone, VK_BACK, ""},
      {"shift", "us", KEY_LEFTSHIFT, kNone, VK_SHIFT, ""},
      {"right alt of a layout with a third level", "de", KEY_RIGHTALT, kNone, VK_MENU, ""},
      {"function key", "us", KEY_F4, kNone, VK_F4, ""},
      {"arrow", "us", KEY_LEFT, kNone, VK_LEFT, ""},
      {"keypad digit with Num Lock", "us", KEY_KP7, kWithNumLock, VK_NUMPAD0 + 7, "7"},
      {"keypad digit without Num Lock moves the caret", "us", KEY_KP7, kNone, VK_HOME, ""},
      {"keypad point without Num Lock", "us", KEY_KPDOT, kNone, VK_DELETE, ""},
      {"keypad enter", "us", KEY_KPENTER, kNone, VK_RETURN, ""},
      {"keypad plus", "us", KEY_KPPLUS, kNone, VK_ADD, "+"},
  };
  // Each case gets a new keyboard, so no modifier carries over. A layout that does not load ends
  // the test, while a wrong key or text lets the later cases run.
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    LayoutKeyboard k(c.layout, c.held);
    ASSERT_TRUE(k.loaded_) << "no keymap of layout " << c.layout;
    EXPECT_EQ(k.keyboard_.VirtualKey(c.code), c.virtualKey);
    EXPECT_EQ(k.keyboard_.Text(c.code), c.text);
  }
}

TEST(WaylandKeyboard, ReportsTheModifiersHeld) {
  EXPECT_EQ(LayoutKeyboard("us", kNone).keyboard_.Modifiers(), 0u);
  EXPECT_EQ(LayoutKeyboard("us", kWithShift).keyboard_.Modifiers(), unsigned{kShift});
  EXPECT_EQ(LayoutKeyboard("us", kWithShift | kWithControl).keyboard_.Modifiers(),
            unsigned{kShift | kControl});
  // Num Lock is on in the keyboard's state here, yet it is not among the modifiers reported.
  EXPECT_EQ(LayoutKeyboard("us", kWithNumLock).keyboard_.Modifiers(), 0u);
}

}  // namespace
}  // namespace kelvo::display::wayland
