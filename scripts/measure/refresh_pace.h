// The floor clients' pace: an absolute wait to each next 1/60 s, so that a late wake does not
// move the later ones.
#pragma once

#include <time.h>

class RefreshPace {
 public:
  RefreshPace() { clock_gettime(CLOCK_MONOTONIC, &next_); }

  void SleepToNext() {
    next_.tv_nsec += kRefreshNanoseconds;
    if (next_.tv_nsec >= kNanosecondsPerSecond) {
      next_.tv_nsec -= kNanosecondsPerSecond;
      ++next_.tv_sec;
    }
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next_, nullptr);
  }

 private:
  static constexpr long kNanosecondsPerSecond = 1'000'000'000;
  static constexpr long kRefreshNanoseconds = kNanosecondsPerSecond / 60;
  timespec next_{};
};
