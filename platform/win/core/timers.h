// Timers, as the message queue fires them. The timers belong to timers.cpp.
#pragma once

#include <cstdint>

#include "platform/win/windlg.h"

namespace kelvo::win {

struct Timer {
  HWND window;
  UINT id;
  UINT milliseconds;
  TIMERPROC proc;
  std::int64_t due;  // display clock, microseconds
};

// The first due timer of the tree (null: of every window), or null.
Timer* DueTimer(HWND within);
// A timer whose WM_TIMER was taken waits its interval again.
void RestartTimer(Timer& timer);
// Milliseconds until the next timer of the tree (null: of any window) is due; -1 when none.
int MillisecondsToNextTimer(HWND within);
// A WM_TIMER of a timer with a procedure goes to that procedure; true when it did.
bool CallTimerProc(const MSG& msg);
void ForgetTimersOf(HWND window);
void ForgetTimers();

}  // namespace kelvo::win
