/*
 * Turns SDL events into the program's own, one at a time, and answers nullopt for those it has no
 * use for. Between calls it remembers the keyboard modifiers and the mouse buttons held, and
 * Held() joins them for each key, text and mouse event. Events must therefore pass through
 * Translate in the order they came, or later ones carry stale modifiers.
 */
#include "platform/display/sdl/event_translator.h"

#include "platform/display/sdl/key_mapping.h"

namespace kelvo::display::sdl {

namespace {

struct ButtonCode {
  Uint8 sdl;
  MouseButton button;
  Modifier held;
};

// Serves both ways of reading buttons: by number for a press or release, by state bit for a
// motion. A button that is not listed here is ignored in both.
constexpr ButtonCode kButtons[] = {
    {SDL_BUTTON_LEFT, MouseButton::Left, kLeftButton},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle, kMiddleButton},
    {SDL_BUTTON_RIGHT, MouseButton::Right, kRightButton},
};

const ButtonCode* FindButton(Uint8 sdl) {
  for (const ButtonCode& b : kButtons)
    if (b.sdl == sdl) return &b;
  return nullptr;
}

// SDL_BUTTON makes a bit mask of a button's number: the right button, 3, is tested with 1 << 2 =
// 4.
unsigned ButtonsOf(Uint32 sdlState) {
  unsigned held = 0;
  for (const ButtonCode& b : kButtons)
    if (sdlState & SDL_BUTTON(b.sdl)) held |= b.held;
  return held;
}

std::optional<EventType> WindowEventType(Uint8 what) {
  switch (what) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return EventType::FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST: return EventType::FocusLost;
    case SDL_WINDOWEVENT_CLOSE: return EventType::CloseRequest;
    case SDL_WINDOWEVENT_EXPOSED: return EventType::Exposed;
    // A new size brings new backing pixels, which must be drawn and shown again.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return EventType::Resized;
    default: return std::nullopt;
  }
}

}  // namespace

unsigned EventTranslator::Held() const { return ModifiersOf(keys_) | buttons_; }

std::optional<Event> EventTranslator::Translate(const SDL_Event& e) {
  Event out;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Stored before Held() is called below, so the event reports the modifiers it came with, and
      // later text or mouse events reuse them.
      keys_ = e.key.keysym.mod;
      out.type = e.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
      out.surface = static_cast<SurfaceId>(e.key.windowID);
      out.virtualKey = VirtualKeyOf(e.key.keysym);
      out.repeat = e.key.repeat != 0;
      out.modifiers = Held();
      return out;
    case SDL_TEXTINPUT:
      out.type = EventType::Text;
      out.surface = static_cast<SurfaceId>(e.text.windowID);
      out.text = e.text.text;
      out.modifiers = Held();
      return out;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const ButtonCode* b = FindButton(e.button.button);
      if (!b) return std::nullopt;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // Updated before Held(), so a press counts its own button as held and a release no longer
      // does. Widening `held` to unsigned before the complement clears just that bit and leaves
      // the other buttons as they were.
      buttons_ = down ? (buttons_ | b->held) : (buttons_ & ~unsigned{b->held});
      out.type = down ? EventType::ButtonDown : EventType::ButtonUp;
      out.surface = static_cast<SurfaceId>(e.button.windowID);
      out.button = b->button;
      out.x = e.button.x;
      out.y = e.button.y;
      out.modifiers = Held();
      return out;
    }
    case SDL_MOUSEMOTION:
      // A motion carries the state of all buttons, so it replaces the remembered set instead of
      // adding to it; a release that never arrived as an event is made good here.
      buttons_ = ButtonsOf(e.motion.state);
      out.type = EventType::MouseMove;
      out.surface = static_cast<SurfaceId>(e.motion.windowID);
      out.x = e.motion.x;
      out.y = e.motion.y;
      out.modifiers = Held();
      return out;
    case SDL_MOUSEWHEEL: {
      // SDL marks a wheel whose direction is reversed, and the sign is turned back: y = -1 on a
      // flipped wheel gives 1 step.
      const int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      if (steps == 0) return std::nullopt;  // a sideways wheel
      out.type = EventType::Wheel;
      out.surface = static_cast<SurfaceId>(e.wheel.windowID);
      out.wheelSteps = steps;
      out.x = e.wheel.mouseX;
      out.y = e.wheel.mouseY;
      out.modifiers = Held();
      return out;
    }
    case SDL_WINDOWEVENT: {
      const std::optional<EventType> type = WindowEventType(e.window.event);
      if (!type) return std::nullopt;
      out.type = *type;
      out.surface = static_cast<SurfaceId>(e.window.windowID);
      // data1 and data2 hold a width and height only for a change of size; other window events
      // leave the size fields untouched.
      if (out.type == EventType::Resized) {
        out.width = e.window.data1;
        out.height = e.window.data2;
      }
      return out;
    }
    default: return std::nullopt;
  }
}

}  // namespace kelvo::display::sdl
