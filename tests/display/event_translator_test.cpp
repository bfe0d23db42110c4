/*
 * Feeds hand-built SDL events to an EventTranslator and checks the project's Event that comes out,
 * or that none does. The builder functions fill in the fields that a test cares about, so no SDL
 * window has to be opened. The translator remembers modifier keys and mouse buttons from one call
 * to the next, so the order of events inside a test matters. Each test of the fixture starts with
 * a new translator that has nothing held.
 */
#include "platform/display/sdl/event_translator.h"

#include <cstring>

#include <gtest/gtest.h>

namespace kelvo::display::sdl {
namespace {

// The builders stamp this id on their events, and the tests expect it back as the Event's surface.
constexpr Uint32 kWindow = 7;

SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod,
                   bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.windowID = kWindow;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.scancode = scancode;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  return e;
}

SDL_Event ButtonEvent(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.windowID = kWindow;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// The state is SDL's mask of the buttons held during the motion, such as SDL_BUTTON_MMASK, not a
// button number.
SDL_Event MotionEvent(int x, int y, Uint32 state) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = kWindow;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.state = state;
  return e;
}

// Window events share one SDL type; this byte tells them apart.
SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = kWindow;
  e.window.event = what;
  return e;
}

class EventTranslatorTest : public ::testing::Test {
 protected:
  // For events that must come through. A missing result is recorded as a failure and replaced by a
  // default Event, so the test goes on without reading an empty optional.
  Event Translated(const SDL_Event& e) {
    std::optional<Event> out = translator.Translate(e);
    EXPECT_TRUE(out.has_value());
    return out.value_or(Event{});
  }

  EventTranslator translator{KMOD_NONE};
};

TEST_F(EventTranslatorTest, KeysCarryVirtualKeyRepeatAndModifiers) {
  const Event down =
      Translated(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F5, SDLK_F5, KMOD_LSHIFT | KMOD_RCTRL, true));
  EXPECT_EQ(down.type, EventType::KeyDown);
  EXPECT_EQ(down.surface, static_cast<SurfaceId>(kWindow));
  // 0x74 is the Windows virtual key VK_F5.
  EXPECT_EQ(down.virtualKey, 0x74);
  EXPECT_TRUE(down.repeat);
  // Left Shift and right Control come out as plain Shift and Control: the side is not kept.
  EXPECT_EQ(down.modifiers, unsigned{kShift | kControl});

  const Event up = Translated(KeyEvent(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a, KMOD_NONE));
  EXPECT_EQ(up.type, EventType::KeyUp);
  EXPECT_EQ(up.virtualKey, 'A');
  EXPECT_FALSE(up.repeat);
  EXPECT_EQ(up.modifiers, 0u);
}

TEST_F(EventTranslatorTest, ButtonStateIsHeldFromDownToUp) {
  const Event down = Translated(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40));
  EXPECT_EQ(down.type, EventType::ButtonDown);
  EXPECT_EQ(down.button, MouseButton::Left);
  EXPECT_EQ(down.x, 30);
  EXPECT_EQ(down.y, 40);
  EXPECT_EQ(down.modifiers, unsigned{kLeftButton});

  const Event right = Translated(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 31, 40));
  EXPECT_EQ(right.button, MouseButton::Right);
  // The modifiers list the buttons held so far, not just the one this event is about.
  EXPECT_EQ(right.modifiers, unsigned{kLeftButton | kRightButton});

  const Event key = Translated(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_B, SDLK_b, KMOD_NONE));
  // Key events report the held buttons too, though SDL's key event has no field for them.
  EXPECT_EQ(key.modifiers, unsigned{kLeftButton | kRightButton});

  const Event up = Translated(ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 32, 41));
  EXPECT_EQ(up.type, EventType::ButtonUp);
  // The released button is already gone from its own up event, while the right one is still held.
  EXPECT_EQ(up.modifiers, unsigned{kRightButton});
}

TEST_F(EventTranslatorTest, MouseEventsCarryTheKeysLastHeld) {
  Translated(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT));
  // Shift is remembered from the key event before. The middle button comes from the motion's own
  // mask, since no press of it was sent.
  const Event move = Translated(MotionEvent(5, 6, SDL_BUTTON_MMASK));
  EXPECT_EQ(move.type, EventType::MouseMove);
  EXPECT_EQ(move.x, 5);
  EXPECT_EQ(move.y, 6);
  EXPECT_EQ(move.modifiers, unsigned{kShift | kMiddleButton});

  // The release carries KMOD_NONE, which clears the remembered Shift; the click after it must then
  // show no modifiers.
  Translated(KeyEvent(SDL_KEYUP, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_NONE));
  const Event click = Translated(ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 5, 6));
  EXPECT_EQ(click.button, MouseButton::Middle);
  EXPECT_EQ(click.modifiers, 0u);
}

TEST(EventTranslator, StartsFromTheKeysHeldWhenOpened) {
  // Alt went down before the translator existed, so no key event will tell of it and the
  // constructor's argument is the only source.
  EventTranslator translator(KMOD_RALT);
  const std::optional<Event> move = translator.Translate(MotionEvent(1, 1, 0));
  ASSERT_TRUE(move);
  EXPECT_EQ(move->modifiers, unsigned{kAlt});
}

TEST_F(EventTranslatorTest, TypedTextStaysUtf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  e.text.windowID = kWindow;
  // The two bytes are the UTF-8 form of U+00E9; they must come out unchanged and not as one 8-bit
  // character.
  std::strcpy(e.text.text, "\xC3\xA9");
  const Event text = Translated(e);
  EXPECT_EQ(text.type, EventType::Text);
  EXPECT_EQ(text.text, "\xC3\xA9");
}

TEST_F(EventTranslatorTest, WindowEventsThatMatter) {
  const struct {
    Uint8 sdl;
    EventType type;
  } cases[] = {
      {SDL_WINDOWEVENT_FOCUS_GAINED, EventType::FocusGained},
      {SDL_WINDOWEVENT_FOCUS_LOST, EventType::FocusLost},
      {SDL_WINDOWEVENT_CLOSE, EventType::CloseRequest},
      {SDL_WINDOWEVENT_EXPOSED, EventType::Exposed},
      {SDL_WINDOWEVENT_SIZE_CHANGED, EventType::Resized},
  };
  for (const auto& c : cases) {
    const Event out = Translated(WindowEvent(c.sdl));
    EXPECT_EQ(out.type, c.type) << int{c.sdl};
    EXPECT_EQ(out.surface, static_cast<SurfaceId>(kWindow));
  }
  // For a size change SDL puts the new width in data1 and the height in data2.
  SDL_Event grown = WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
  grown.window.data1 = 1280;
  grown.window.data2 = 720;
  const Event out = Translated(grown);
  EXPECT_EQ(out.width, 1280);
  EXPECT_EQ(out.height, 720);
}

TEST_F(EventTranslatorTest, PassesOnNothingElse) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(translator.Translate(quit));
  EXPECT_FALSE(translator.Translate(WindowEvent(SDL_WINDOWEVENT_SHOWN)));
  EXPECT_FALSE(translator.Translate(WindowEvent(SDL_WINDOWEVENT_ENTER)));
  // The extra side button has no counterpart among the Event's buttons and is dropped.
  EXPECT_FALSE(translator.Translate(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 0, 0)));
  SDL_Event sideways{};
  sideways.type = SDL_MOUSEWHEEL;
  // Only the horizontal amount is set, so there is no vertical notch to report.
  sideways.wheel.x = 1;
  EXPECT_FALSE(translator.Translate(sideways));
}

TEST_F(EventTranslatorTest, WheelNotchesCountAwayFromTheUserWhereverTheyPoint) {
  const struct {
    Sint32 y;
    Uint32 direction;
    int steps;
  } cases[] = {
      {1, SDL_MOUSEWHEEL_NORMAL, 1},
      {-2, SDL_MOUSEWHEEL_NORMAL, -2},
      {1, SDL_MOUSEWHEEL_FLIPPED, -1},
  };
  for (const auto& c : cases) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = kWindow;
    e.wheel.y = c.y;
    e.wheel.direction = c.direction;
    // The position comes from the wheel event itself; no motion was sent before it.
    e.wheel.mouseX = 12;
    e.wheel.mouseY = 34;
    const Event out = Translated(e);
    EXPECT_EQ(out.type, EventType::Wheel);
    EXPECT_EQ(out.surface, static_cast<SurfaceId>(kWindow));
    EXPECT_EQ(out.wheelSteps, c.steps) << c.y << " " << c.direction;
    EXPECT_EQ(out.x, 12);
    EXPECT_EQ(out.y, 34);
  }
}

}  // namespace
}  // namespace kelvo::display::sdl
