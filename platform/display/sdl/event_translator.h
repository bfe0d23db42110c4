// SDL's input and window events as display events, with the modifier and button state held at
// the time of each: SDL's mouse events carry no key state, and its button events no button state.
#pragma once

#include <optional>

#include <SDL.h>

#include "platform/display/display.h"

namespace kelvo::display::sdl {

class EventTranslator {
 public:
  explicit EventTranslator(Uint16 keyModifiers) : keys_(keyModifiers) {}

  // The display event for an SDL event; nothing for one that is not passed on. The surface is
  // SDL's window id.
  std::optional<Event> Translate(const SDL_Event& event);

 private:
  unsigned Held() const;

  Uint16 keys_;
  unsigned buttons_ = 0;
};

}  // namespace kelvo::display::sdl
