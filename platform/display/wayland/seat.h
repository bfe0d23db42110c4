// The seat's keyboard and pointer as display events: keys through the compositor's keymap, with
// repeat as the compositor asks for it (Wayland leaves it to the client); pointer motion, buttons
// and the wheel in the owning surface's pixels, with the modifiers and buttons held; keyboard
// focus by the program's surface, so that moving between the panes of one surface is no loss.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/display/display.h"
#include "platform/display/wayland/keyboard.h"
#include "platform/display/wayland/pane.h"
#include "platform/display/wayland/protocols.h"

namespace kelvo::display::wayland {

class Seat {
 public:
  // Takes the seat over.
  Seat(wl_seat* seat, std::deque<Event>& events);
  ~Seat();
  Seat(const Seat&) = delete;
  Seat& operator=(const Seat&) = delete;

  void SetCursorVisible(bool visible);
  // The pointer's last place on the screen, by the owner's place `ownerX`, `ownerY`.
  void CursorPosition(int& x, int& y) const;
  // After each dispatch: a change of the surface with the keyboard focus becomes events.
  void Settle();
  // A pane about to go: no more events for it.
  void Forget(const Pane* pane);
  // Key repeats due by `now` (microseconds) become events; the wait until the next, -1: none.
  void Repeat(std::int64_t now);
  int MillisecondsToRepeat(std::int64_t now) const;

  // Listeners' entry points.
  void Capabilities(std::uint32_t capabilities);
  void KeymapSent(std::uint32_t format, int fd, std::uint32_t size);
  void KeyboardEnter(wl_surface* surface);
  void KeyboardLeave();
  void Key(std::uint32_t code, bool pressed);
  void ModifiersSent(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked,
                     std::uint32_t group);
  void RepeatInfo(std::int32_t rate, std::int32_t delay);
  void PointerEnter(std::uint32_t serial, wl_surface* surface, wl_fixed_t x, wl_fixed_t y);
  void PointerLeave();
  void Motion(wl_fixed_t x, wl_fixed_t y);
  void Button(std::uint32_t button, bool pressed);
  void Axis(std::uint32_t axis, wl_fixed_t value);
  void AxisDiscrete(std::uint32_t axis, std::int32_t steps);
  void PointerFrame();

  std::int64_t now = 0;  // the clock's time of the events being read
  std::uint32_t inputSerial =
      0;  // of the last key, button or keyboard focus: what the clipboard asks
  wl_seat* seat() const { return seat_; }

 private:
  void PushKey(EventType type, std::uint32_t code, bool repeat);
  // The pointer at (x, y) of its pane; false when it is over none of the program's.
  bool Place(wl_fixed_t x, wl_fixed_t y);
  Event PointerEvent(EventType type) const;
  void ApplyCursor();

  wl_seat* seat_;
  std::deque<Event>& events_;
  wl_keyboard* keyboard_ = nullptr;
  wl_pointer* pointer_ = nullptr;
  Keyboard keys_;
  const Pane* keyboardPane_ = nullptr;
  SurfaceId focused_ = 0;   // whose pane has the keyboard
  SurfaceId reported_ = 0;  // as the last events said
  Pane* pointerPane_ = nullptr;
  std::uint32_t enterSerial_ = 0;
  int paneX_ = 0;  // in the pointer pane's picture
  int paneY_ = 0;
  int pointerX_ = 0;  // in the pointer pane's owner's pixels
  int pointerY_ = 0;
  int screenX_ = 0;
  int screenY_ = 0;
  unsigned buttons_ = 0;
  bool cursorVisible_ = true;
  std::int64_t wheelValue_ = 0;  // in wl_fixed, of a wheel that gives no steps
  int wheelSteps_ = 0;           // this pointer frame's
  bool wheelDiscrete_ = false;
  std::int32_t repeatRate_ = 0;   // keys a second; 0: no repeat
  std::int32_t repeatDelay_ = 0;  // milliseconds
  std::uint32_t repeatCode_ = 0;
  bool repeating_ = false;
  std::int64_t nextRepeat_ = 0;
};

}  // namespace kelvo::display::wayland
