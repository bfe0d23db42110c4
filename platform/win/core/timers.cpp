// Timers: an interval each, due on the display's clock.
#include <algorithm>
#include <vector>

#include "platform/win/core/screen.h"
#include "platform/win/core/timers.h"
#include "platform/win/core/window_record.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

std::vector<Timer>& Timers() {
  static std::vector<Timer> timers;
  return timers;
}

std::int64_t Now() { return Screen()->NowMicroseconds(); }

// A zero interval counts as 1 ms. The product is made in 64 bits, since 5,000,000 ms is already
// 5,000,000,000 microseconds.
std::int64_t Interval(const Timer& t) { return std::int64_t{std::max(t.milliseconds, 1u)} * 1000; }

bool InTree(const Timer& t, HWND within) { return !within || IsSelfOrDescendant(t.window, within); }

// Ids given to timers without a window start here, clear of the small ids programs choose.
constexpr UINT kFirstWindowlessId = 0x100;

}  // namespace

UINT SetTimer(HWND window, UINT id, UINT milliseconds, TIMERPROC proc) {
  std::vector<Timer>& timers = Timers();
  // A window's timer needs a nonzero id, as zero is the answer for failure.
  if (!Screen() || (window && (!FindWindow(window) || window == GetDesktopWindow() || id == 0)))
    return 0;
  if (!window) {
    // A new id no other windowless timer has.
    id = kFirstWindowlessId;
    // With 256 and 257 taken by windowless timers, this stops at 258.
    while (std::any_of(timers.begin(), timers.end(),
                       [&](const Timer& t) { return !t.window && t.id == id; }))
      ++id;
  }
  Timer timer{window, id, milliseconds, proc, 0};
  timer.due = Now() + Interval(timer);
  // Setting a window's timer again under the same id replaces it in place and starts its wait
  // afresh.
  auto same = std::find_if(timers.begin(), timers.end(),
                           [&](const Timer& t) { return t.window == window && t.id == id; });
  if (same != timers.end())
    *same = timer;
  else
    timers.push_back(timer);
  return id;
}

BOOL KillTimer(HWND window, UINT id) {
  return std::erase_if(Timers(), [&](const Timer& t) { return t.window == window && t.id == id; }) >
         0;
}

namespace kelvo::win {

Timer* DueTimer(HWND within) {
  const std::int64_t now = Now();
  // The first due timer in the list wins, even if a later one is more overdue. The pointer leads
  // into the vector, so adding or removing timers can invalidate it.
  for (Timer& t : Timers())
    if (t.due <= now && InTree(t, within)) return &t;
  return nullptr;
}

// Counted from now, not from the old due time, so missed intervals do not pile up.
void RestartTimer(Timer& timer) { timer.due = Now() + Interval(timer); }

int MillisecondsToNextTimer(HWND within) {
  std::int64_t next = -1;
  for (const Timer& t : Timers())
    if (InTree(t, within) && (next < 0 || t.due < next)) next = t.due;
  if (next < 0) return -1;
  // Rounded up, so 1500 microseconds left gives 2 and a wait does not end early; an overdue timer
  // gives 0.
  return static_cast<int>((std::max<std::int64_t>(next - Now(), 0) + 999) / 1000);
}

bool CallTimerProc(const MSG& msg) {
  for (const Timer& t : Timers())
    if (t.window == msg.hwnd && t.id == msg.wParam && t.proc) {
      // The procedure may set or kill timers, so `t` must not be used after this call.
      t.proc(msg.hwnd, WM_TIMER, t.id, msg.time);
      return true;
    }
  return false;
}

void ForgetTimersOf(HWND window) {
  std::erase_if(Timers(), [&](const Timer& t) { return t.window == window; });
}

void ForgetTimers() { Timers().clear(); }

}  // namespace kelvo::win
