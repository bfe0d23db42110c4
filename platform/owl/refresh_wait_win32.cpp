// On Windows the composition manager's flush is the refresh; where composition is off, or the
// flush returns at once, a waitable timer of high resolution (or, where the system has none, a
// raised timer resolution) ends the wait at the next sixtieth of a second, which input cuts short.
#include <windows.h>

#include <dwmapi.h>

#include "platform/owl/frame_pace.h"
#include "platform/owl/refresh_wait.h"

namespace owl {
namespace {

constexpr DWORD kHighResolutionTimer = 0x00000002;     // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
constexpr LONGLONG kTimerUnitsPerSecond = 10'000'000;  // a waitable timer counts 100 ns

LONGLONG Ticks() {
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

LONGLONG TicksPerSecond() {
  LARGE_INTEGER frequency{};
  QueryPerformanceFrequency(&frequency);
  return frequency.QuadPart;
}

FramePace& Pace() {
  static FramePace pace(TicksPerSecond());
  return pace;
}

HANDLE Timer() {
  static const HANDLE timer = [] {
    if (const HANDLE precise =
            CreateWaitableTimerExW(nullptr, nullptr, kHighResolutionTimer, TIMER_ALL_ACCESS))
      return precise;
    timeBeginPeriod(1);  // the process's end lowers it again
    return CreateWaitableTimerW(nullptr, TRUE, nullptr);
  }();
  return timer;
}

bool CompositionOn() {
  BOOL on = FALSE;
  return SUCCEEDED(DwmIsCompositionEnabled(&on)) && on;
}

// Until the clock's next period starts; false when input came first.
bool WaitTimed() {
  const LONGLONG now = Ticks();
  const LONGLONG units =
      (Pace().NextPeriodStart(now) - now) * kTimerUnitsPerSecond / TicksPerSecond();
  LARGE_INTEGER due{};
  due.QuadPart = -units;  // relative
  const HANDLE timer = Timer();
  const bool timed = timer && SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE);
  const DWORD milliseconds =
      static_cast<DWORD>((units + kTimerUnitsPerSecond / 1000 - 1) / (kTimerUnitsPerSecond / 1000));
  const DWORD woke =
      timed
          ? MsgWaitForMultipleObjectsEx(1, &timer, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE)
          : MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  if (woke != (timed ? WAIT_OBJECT_0 : WAIT_TIMEOUT)) return false;
  Pace().Refreshed(Ticks());
  return true;
}

}  // namespace

bool WaitForRefresh() {
  if (CompositionOn() && SUCCEEDED(DwmFlush())) {
    const LONGLONG now = Ticks();
    if (Pace().FlushWaited(now)) {
      Pace().Refreshed(now);
      return true;
    }
  }
  return WaitTimed();
}

}  // namespace owl
