// On Windows the composition manager's flush is the refresh; where composition is off, the next
// sixtieth of a second, which input cuts short.
#include <windows.h>

#include <dwmapi.h>

#include "platform/owl/refresh_wait.h"

namespace owl {
namespace {

constexpr LONGLONG kRefreshesPerSecond = 60;

bool CompositionOn() {
  BOOL on = FALSE;
  return SUCCEEDED(DwmIsCompositionEnabled(&on)) && on;
}

// Milliseconds to the next whole refresh period of the performance counter, rounded up.
DWORD MillisecondsToNextRefresh() {
  LARGE_INTEGER frequency{}, now{};
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&now);
  const LONGLONG period = frequency.QuadPart / kRefreshesPerSecond;
  const LONGLONG left = period - now.QuadPart % period;
  return static_cast<DWORD>((left * 1000 + frequency.QuadPart - 1) / frequency.QuadPart);
}

}  // namespace

bool WaitForRefresh() {
  if (CompositionOn() && SUCCEEDED(DwmFlush())) return true;
  return MsgWaitForMultipleObjectsEx(0, nullptr, MillisecondsToNextRefresh(), QS_ALLINPUT,
                                     MWMO_INPUTAVAILABLE) == WAIT_TIMEOUT;
}

}  // namespace owl
