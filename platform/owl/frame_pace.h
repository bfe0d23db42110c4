// The pace of frames where the composition manager's flush waits for the refresh. The flush
// returns at once where nothing is composed (the display off or locked, a remote session): a
// flush that returns sooner after the last refresh than any display refreshes did not wait, and
// the frame waits instead for the next period of a steady 60 Hz clock of the counter's ticks,
// whose periods start on a fixed grid, so that a late wake-up does not shift the frames after it.
#pragma once

#include <optional>

namespace owl {

class FramePace {
 public:
  static constexpr long long kTimedRefreshesPerSecond = 60;
  static constexpr long long kFastestRefreshesPerSecond = 360;

  explicit constexpr FramePace(long long ticksPerSecond) : ticksPerSecond(ticksPerSecond) {}

  // A refresh came at `now`: a flush that waited, or the end of a timed wait.
  constexpr void Refreshed(long long now) { lastRefresh = now; }

  // Whether a flush that returned at `now` waited for a refresh.
  constexpr bool FlushWaited(long long now) const {
    return !lastRefresh || now - *lastRefresh >= ticksPerSecond / kFastestRefreshesPerSecond;
  }

  // Where a timed wait from `now` ends: the start of the clock's next period.
  constexpr long long NextPeriodStart(long long now) const {
    const long long period = ticksPerSecond / kTimedRefreshesPerSecond;
    return (now / period + 1) * period;
  }

 private:
  long long ticksPerSecond;
  std::optional<long long> lastRefresh;
};

}  // namespace owl
