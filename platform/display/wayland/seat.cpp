/*
 * Turns the callbacks of one Wayland seat into entries of the event queue it is given by
 * reference. The listener tables carry the Seat as their user data and forward to its methods,
 * which look up the Pane of a surface, update the state held and append events. Changes of
 * keyboard focus wait for Settle, which runs after a dispatch and also before a key is queued.
 * Wheel movement is gathered until its pointer frame ends. Key repeats come from Repeat and the
 * clock, so `now` has to be current when a key press is read, as the first repeat is timed from
 * it.
 */
#include "platform/display/wayland/seat.h"

#include <linux/input-event-codes.h>
#include <unistd.h>

namespace kelvo::display::wayland {
namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
constexpr std::int64_t kMicrosecondsPerMillisecond = 1'000;
// A wheel without notches (a touchpad) says how far it turned: one notch's worth is 10.
constexpr std::int64_t kFixedPerNotch = 10 * 256;

struct ButtonCode {
  std::uint32_t code;
  MouseButton button;
  Modifier held;
};

// A button that is not in this table, such as a side button, matches nothing in Button: it queues
// no event and sets no held bit.
constexpr ButtonCode kButtons[] = {
    {BTN_LEFT, MouseButton::Left, kLeftButton},
    {BTN_MIDDLE, MouseButton::Middle, kMiddleButton},
    {BTN_RIGHT, MouseButton::Right, kRightButton},
};

Seat* Of(void* data) { return static_cast<Seat*>(data); }

constexpr wl_keyboard_listener kKeyboardListener = {
    .keymap = [](void* s, wl_keyboard*, std::uint32_t format, std::int32_t fd,
                 std::uint32_t size) { Of(s)->KeymapSent(format, fd, size); },
    .enter =
        [](void* s, wl_keyboard*, std::uint32_t serial, wl_surface* surface, wl_array*) {
          Of(s)->inputSerial = serial;
          Of(s)->KeyboardEnter(surface);
        },
    .leave = [](void* s, wl_keyboard*, std::uint32_t, wl_surface*) { Of(s)->KeyboardLeave(); },
    .key =
        [](void* s, wl_keyboard*, std::uint32_t serial, std::uint32_t, std::uint32_t key,
           std::uint32_t state) {
          Of(s)->inputSerial = serial;
          Of(s)->Key(key, state == WL_KEYBOARD_KEY_STATE_PRESSED);
        },
    .modifiers =
        [](void* s, wl_keyboard*, std::uint32_t, std::uint32_t depressed, std::uint32_t latched,
           std::uint32_t locked,
           std::uint32_t group) { Of(s)->ModifiersSent(depressed, latched, locked, group); },
    .repeat_info = [](void* s, wl_keyboard*, std::int32_t rate,
                      std::int32_t delay) { Of(s)->RepeatInfo(rate, delay); },
};

// Events of newer versions than the one bound are never sent: their entries stay empty, whatever
// the library's version of the listener holds.
wl_pointer_listener PointerListener() {
  wl_pointer_listener l{};
  l.enter = [](void* s, wl_pointer*, std::uint32_t serial, wl_surface* surface, wl_fixed_t x,
               wl_fixed_t y) { Of(s)->PointerEnter(serial, surface, x, y); };
  l.leave = [](void* s, wl_pointer*, std::uint32_t, wl_surface*) { Of(s)->PointerLeave(); };
  l.motion = [](void* s, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
    Of(s)->Motion(x, y);
  };
  l.button = [](void* s, wl_pointer*, std::uint32_t serial, std::uint32_t, std::uint32_t button,
                std::uint32_t state) {
    // Button hands this serial to BeginMove, so it has to be that of the press before the call.
    Of(s)->inputSerial = serial;
    Of(s)->Button(button, state == WL_POINTER_BUTTON_STATE_PRESSED);
  };
  l.axis = [](void* s, wl_pointer*, std::uint32_t, std::uint32_t axis, wl_fixed_t value) {
    Of(s)->Axis(axis, value);
  };
  l.frame = [](void* s, wl_pointer*) { Of(s)->PointerFrame(); };
  l.axis_source = [](void*, wl_pointer*, std::uint32_t) {};
  l.axis_stop = [](void*, wl_pointer*, std::uint32_t, std::uint32_t) {};
  l.axis_discrete = [](void* s, wl_pointer*, std::uint32_t axis, std::int32_t steps) {
    Of(s)->AxisDiscrete(axis, steps);
  };
  return l;
}
// libwayland keeps the address of a listener, not a copy, so the table needs static storage that
// outlives the pointer object.
const wl_pointer_listener kPointerListener = PointerListener();

constexpr wl_seat_listener kSeatListener = {
    .capabilities = [](void* s, wl_seat*, std::uint32_t caps) { Of(s)->Capabilities(caps); },
    .name = [](void*, wl_seat*, const char*) {},
};

}  // namespace

Seat::Seat(wl_seat* seat, std::deque<Event>& events) : seat_(seat), events_(events) {
  wl_seat_add_listener(seat_, &kSeatListener, this);
}

// The seat is owned here, as are the keyboard and pointer got from it; these two exist just while
// the seat has the capability, hence the checks.
Seat::~Seat() {
  if (keyboard_) wl_keyboard_destroy(keyboard_);
  if (pointer_) wl_pointer_destroy(pointer_);
  wl_seat_destroy(seat_);
}

// The event carries the whole set of capabilities, so each device is compared with what exists:
// made when newly present, destroyed when gone. The same set announced twice changes nothing.
void Seat::Capabilities(std::uint32_t capabilities) {
  const bool keyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
  const bool pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
  if (keyboard && !keyboard_) {
    keyboard_ = wl_seat_get_keyboard(seat_);
    wl_keyboard_add_listener(keyboard_, &kKeyboardListener, this);
  } else if (!keyboard && keyboard_) {
    // The last keyboard unplugged takes no focus away: the next one comes back to it.
    wl_keyboard_destroy(keyboard_);
    keyboard_ = nullptr;
    // No release comes from a keyboard that is gone, so a running repeat would not end by itself.
    repeating_ = false;
  }
  if (pointer && !pointer_) {
    pointer_ = wl_seat_get_pointer(seat_);
    wl_pointer_add_listener(pointer_, &kPointerListener, this);
  } else if (!pointer && pointer_) {
    wl_pointer_destroy(pointer_);
    pointer_ = nullptr;
    pointerPane_ = nullptr;
  }
}

// The descriptor is the receiver's to close whatever the format. A keymap of another format is not
// read, and keys_ stays as it was.
void Seat::KeymapSent(std::uint32_t format, int fd, std::uint32_t size) {
  if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) keys_.SetKeymap(fd, size);
  close(fd);
}

// A surface without a Pane gives 0, which stands for no focus. Nothing is queued here: leaving one
// pane for another of the same owner brings focused_ back to its old value, and Settle then finds
// nothing to tell.
void Seat::KeyboardEnter(wl_surface* surface) {
  keyboardPane_ = Pane::Of(surface);
  focused_ = keyboardPane_ ? keyboardPane_->owner() : 0;
}

void Seat::KeyboardLeave() {
  keyboardPane_ = nullptr;
  focused_ = 0;
  repeating_ = false;
}

// The loss goes before the gain: from surface 3 to 5 the queue gets FocusLost for 3, then
// FocusGained for 5. A 0 on either side leaves out that half.
void Seat::Settle() {
  if (focused_ == reported_) return;
  if (reported_) events_.push_back(Event{EventType::FocusLost, reported_});
  if (focused_) events_.push_back(Event{EventType::FocusGained, focused_});
  reported_ = focused_;
}

// Drops the pointers before they dangle. reported_ is kept, so the next Settle still queues the
// owner's FocusLost, unless another of its panes has the focus by then.
void Seat::Forget(const Pane* pane) {
  if (pointerPane_ == pane) pointerPane_ = nullptr;
  if (keyboardPane_ == pane) KeyboardLeave();
}

void Seat::PushKey(EventType type, std::uint32_t code, bool repeat) {
  if (!focused_) return;
  // The focus the key comes with is news before the key: read in one go with it, it must not
  // follow the key, which would then go to a surface without the focus.
  Settle();
  Event e{type, focused_};
  e.virtualKey = keys_.VirtualKey(code);
  e.repeat = repeat;
  e.modifiers = keys_.Modifiers() | buttons_;
  events_.push_back(e);
  // Text follows its own KeyDown in the queue, for repeats as well; a release gives none.
  if (type != EventType::KeyDown) return;
  if (std::string text = keys_.Text(code); !text.empty()) {
    Event t{EventType::Text, focused_};
    t.text = std::move(text);
    t.modifiers = e.modifiers;
    events_.push_back(std::move(t));
  }
}

void Seat::Key(std::uint32_t code, bool pressed) {
  // Keys pressed before the focus came are no one's: their release is not sent either.
  PushKey(pressed ? EventType::KeyDown : EventType::KeyUp, code, false);
  // A newly pressed key that repeats takes over from the one before, while one that does not
  // repeat leaves it running. The release of a key other than repeatCode_ does not stop it either.
  // With a delay of 600 the first repeat is due 600,000 microseconds after `now`.
  if (pressed && repeatRate_ > 0 && keys_.Repeats(code)) {
    repeating_ = true;
    repeatCode_ = code;
    nextRepeat_ = now + repeatDelay_ * kMicrosecondsPerMillisecond;
  } else if (!pressed && code == repeatCode_) {
    repeating_ = false;
  }
}

void Seat::ModifiersSent(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked,
                         std::uint32_t group) {
  keys_.SetModifiers(depressed, latched, locked, group);
}

void Seat::RepeatInfo(std::int32_t rate, std::int32_t delay) {
  repeatRate_ = rate;
  repeatDelay_ = delay;
  // A repeat left running would make Repeat divide by a rate of zero.
  if (rate <= 0) repeating_ = false;
}

// Catches up on repeats missed, stepping from the time each was due and not from `at`, so lateness
// does not add up. At 25 keys a second the step is 40,000 microseconds; called 100,000 after the
// due time, it queues three and leaves the next 20,000 ahead.
void Seat::Repeat(std::int64_t at) {
  while (repeating_ && focused_ && at >= nextRepeat_) {
    PushKey(EventType::KeyDown, repeatCode_, true);
    nextRepeat_ += kMicrosecondsPerSecond / repeatRate_;
  }
}

int Seat::MillisecondsToRepeat(std::int64_t at) const {
  if (!repeating_ || !focused_) return -1;
  if (nextRepeat_ <= at) return 0;
  // Rounded up, so that a wait of this length does not end before the repeat is due: 1,500
  // microseconds left give 2 milliseconds, not 1.
  return static_cast<int>((nextRepeat_ - at + kMicrosecondsPerMillisecond - 1) /
                          kMicrosecondsPerMillisecond);
}

void Seat::ApplyCursor() {
  // A visible cursor is the compositor's own; a hidden one is no picture at all.
  if (pointer_ && pointerPane_ && !cursorVisible_)
    wl_pointer_set_cursor(pointer_, enterSerial_, nullptr, 0, 0);
}

void Seat::SetCursorVisible(bool visible) {
  cursorVisible_ = visible;
  ApplyCursor();
}

void Seat::CursorPosition(int& x, int& y) const {
  x = screenX_;
  y = screenY_;
}

// Reads pointerPane_ unchecked: callers make sure first that the pointer is over a pane.
Event Seat::PointerEvent(EventType type) const {
  Event e{type, pointerPane_->owner()};
  e.x = pointerX_;
  e.y = pointerY_;
  e.modifiers = keys_.Modifiers() | buttons_;
  return e;
}

// A surface mapped under the pointer is entered without the pointer moving: its place is news
// (no client knows it before), not a movement.
void Seat::PointerEnter(std::uint32_t serial, wl_surface* surface, wl_fixed_t x, wl_fixed_t y) {
  // The pane and the serial come before ApplyCursor, which needs both to hide the cursor on the
  // surface just entered.
  pointerPane_ = Pane::Of(surface);
  enterSerial_ = serial;
  ApplyCursor();
  Place(x, y);
}

void Seat::PointerLeave() { pointerPane_ = nullptr; }

bool Seat::Place(wl_fixed_t x, wl_fixed_t y) {
  if (!pointerPane_) return false;
  paneX_ = wl_fixed_to_int(x);
  paneY_ = wl_fixed_to_int(y);
  // With an own frame 4 pixels wide at the left and a part that begins at 100, x = 10 in the
  // picture is 10 - 4 + 100 = 106 for the owner; an owner at 200 makes it 306 on the screen.
  pointerX_ = paneX_ - pointerPane_->InsideX() + pointerPane_->part().x;
  pointerY_ = paneY_ - pointerPane_->InsideY() + pointerPane_->part().y;
  screenX_ = pointerX_ + pointerPane_->ownerX;
  screenY_ = pointerY_ + pointerPane_->ownerY;
  return true;
}

void Seat::Motion(wl_fixed_t x, wl_fixed_t y) {
  if (Place(x, y)) events_.push_back(PointerEvent(EventType::MouseMove));
}

void Seat::Button(std::uint32_t button, bool pressed) {
  for (const ButtonCode& b : kButtons) {
    if (b.code != button) continue;
    // The held bit changes before the event is built, so a ButtonDown carries its own button among
    // the modifiers and a ButtonUp does not. It also changes with no pane under the pointer, so a
    // release there leaves no button stuck.
    buttons_ = pressed ? (buttons_ | b.held) : (buttons_ & ~unsigned{b.held});
    if (!pointerPane_) return;
    // The window's own frame is the backend's: a press on its caption moves the window.
    if (pointerPane_->OnFrame(paneX_, paneY_)) {
      if (pressed && b.button == MouseButton::Left)
        pointerPane_->BeginMove(seat_, inputSerial, paneX_, paneY_);
      return;
    }
    Event e = PointerEvent(pressed ? EventType::ButtonDown : EventType::ButtonUp);
    e.button = b.button;
    events_.push_back(e);
  }
}

// Wayland counts a wheel towards the user; the events count away from the user.
void Seat::AxisDiscrete(std::uint32_t axis, std::int32_t steps) {
  if (axis != WL_POINTER_AXIS_VERTICAL_SCROLL) return;
  // Tells PointerFrame that steps were counted, so that the distance sent for the same turn is not
  // counted too.
  wheelDiscrete_ = true;
  wheelSteps_ -= steps;
}

void Seat::Axis(std::uint32_t axis, wl_fixed_t value) {
  if (axis != WL_POINTER_AXIS_VERTICAL_SCROLL) return;
  wheelValue_ += value;
  // An older seat ends no pointer frames.
  if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(pointer_)) < WL_POINTER_FRAME_SINCE_VERSION)
    PointerFrame();
}

void Seat::PointerFrame() {
  if (!wheelDiscrete_) {
    // The rest is kept for later frames: a value of 15, or 3,840 in fixed point, gives one step
    // and leaves 1,280. Division and remainder both go towards zero, so turning the other way
    // works alike.
    wheelSteps_ -= static_cast<int>(wheelValue_ / kFixedPerNotch);
    wheelValue_ %= kFixedPerNotch;
  } else {
    wheelValue_ = 0;
  }
  if (wheelSteps_ != 0 && pointerPane_) {
    Event e = PointerEvent(EventType::Wheel);
    e.wheelSteps = wheelSteps_;
    events_.push_back(e);
  }
  wheelSteps_ = 0;
  wheelDiscrete_ = false;
}

}  // namespace kelvo::display::wayland
