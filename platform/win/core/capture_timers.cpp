// Mouse capture and timers.
#include <algorithm>

#include "platform/win/core/system_state.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

std::int64_t Now() { return State().screen->NowMicroseconds(); }

// In microseconds. A period of 0 counts as 1 ms, so a timer is never due at the moment it is set.
std::int64_t Interval(const Timer& t) { return std::int64_t{std::max(t.milliseconds, 1u)} * 1000; }

bool InTree(const Timer& t, HWND within) { return !within || IsSelfOrDescendant(t.window, within); }

// Ids given to timers without a window start here, clear of the small ids programs choose.
constexpr UINT kFirstWindowlessId = 0x100;

}  // namespace

HWND SetCapture(HWND window) {
  SystemState& s = State();
  // A refused window leaves the capture as it was; null is also the answer when there was no
  // previous capture.
  if (!FindWindow(window) || window == s.desktop) return nullptr;
  const HWND previous = s.capture;
  s.capture = window;
  return previous;
}

BOOL ReleaseCapture() {
  State().capture = nullptr;
  return TRUE;
}

HWND GetCapture() { return State().capture; }

UINT SetTimer(HWND window, UINT id, UINT milliseconds, TIMERPROC proc) {
  SystemState& s = State();
  if (!s.screen || (window && (!FindWindow(window) || window == s.desktop || id == 0))) return 0;
  if (!window) {
    // A new id no other windowless timer has.
    id = kFirstWindowlessId;
    // With 0x100 and 0x101 taken the new id is 0x102; ids of killed timers are used again.
    while (std::any_of(s.timers.begin(), s.timers.end(),
                       [&](const Timer& t) { return !t.window && t.id == id; }))
      ++id;
  }
  Timer timer{window, id, milliseconds, proc, 0};
  timer.due = Now() + Interval(timer);
  auto same = std::find_if(s.timers.begin(), s.timers.end(),
                           [&](const Timer& t) { return t.window == window && t.id == id; });
  // Setting a timer again replaces its period and procedure and starts its wait afresh. The scroll
  // bar relies on this to go from its first delay of 400 ms to repeats of 100 ms.
  if (same != s.timers.end())
    *same = timer;
  else
    s.timers.push_back(timer);
  return id;
}

BOOL KillTimer(HWND window, UINT id) {
  return std::erase_if(State().timers,
                       [&](const Timer& t) { return t.window == window && t.id == id; }) > 0;
}

namespace kelvo::win {

Timer* DueTimer(HWND within) {
  const std::int64_t now = Now();
  // The first due timer in stored order is returned, not the one longest overdue. The pointer
  // leads into the list itself, so adding or removing timers may invalidate it.
  for (Timer& t : State().timers)
    if (t.due <= now && InTree(t, within)) return &t;
  return nullptr;
}

// Counted from now, not from the old due time, so a late timer does not fire repeatedly to catch
// up.
void RestartTimer(Timer& timer) { timer.due = Now() + Interval(timer); }

int MillisecondsToNextTimer(HWND within) {
  std::int64_t next = -1;
  for (const Timer& t : State().timers)
    if (InTree(t, within) && (next < 0 || t.due < next)) next = t.due;
  if (next < 0) return -1;
  // Rounded up so that a wait does not end early: 1500 microseconds give 2 ms, an overdue timer 0.
  return static_cast<int>((std::max<std::int64_t>(next - Now(), 0) + 999) / 1000);
}

bool CallTimerProc(const MSG& msg) {
  for (const Timer& t : State().timers)
    if (t.window == msg.hwnd && t.id == msg.wParam && t.proc) {
      // The procedure may set or kill timers and so change the list being walked; the loop is left
      // at once, without touching `t` again.
      t.proc(msg.hwnd, WM_TIMER, t.id, msg.time);
      return true;
    }
  return false;
}

void ForgetTimersOf(HWND window) {
  std::erase_if(State().timers, [&](const Timer& t) { return t.window == window; });
}

}  // namespace kelvo::win
