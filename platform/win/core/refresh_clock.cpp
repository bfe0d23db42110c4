/*
 * Paces an idle loop to the display's refresh by keeping the next due time, which moves on once a
 * wait has reached it.
 */
#include "platform/win/core/refresh_clock.h"

#include <cstdint>

#include "platform/win/core/screen.h"

namespace kelvo::win {
namespace {

std::int64_t nextRefresh = 0;  // display clock, microseconds

}  // namespace

void StartRefreshClock() { nextRefresh = Screen()->NowMicroseconds(); }

void AwaitRefresh() {
  display::Display* screen = Screen();
  const std::int64_t interval = screen->RefreshMicroseconds();
  std::int64_t now = screen->NowMicroseconds();
  if (now < nextRefresh) {
    screen->WaitEventUntil(nextRefresh);
    now = screen->NowMicroseconds();
  }
  if (now >= nextRefresh) {
    nextRefresh += interval;
    // Missed refreshes are skipped: with interval 16, due 100 and now 150, the next is 166, not
    // 116.
    if (nextRefresh <= now) nextRefresh = now + interval;
  }
}

}  // namespace kelvo::win
