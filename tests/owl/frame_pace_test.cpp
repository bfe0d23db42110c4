// The Windows build's pace of frames, run here on simulated counter ticks, since Wine composes
// nothing: the composition manager's flush is followed where it waits for a refresh, and a flush
// that returns at once leaves the frames to the steady 60 Hz clock instead of letting them spin.
#include <gtest/gtest.h>

#include "platform/owl/frame_pace.h"

namespace {

constexpr long long kTicksPerSecond = 10'000'000;
constexpr long long kDrawTicks = 2'000;  // 0.2 ms a frame

// Frames drawn in one second of ticks when each flush returns at the next refresh of a display
// with the period `refreshTicks` (0: at once), and the loop waits as the Windows build does.
int FramesInOneSecond(long long refreshTicks) {
  owl::FramePace pace(kTicksPerSecond);
  int frames = 0;
  for (long long now = 0; now < kTicksPerSecond; now += kDrawTicks, ++frames) {
    if (refreshTicks) now = (now / refreshTicks + 1) * refreshTicks;  // the flush's wait
    if (pace.FlushWaited(now)) {
      pace.Refreshed(now);
    } else {
      now = pace.NextPeriodStart(now);
      pace.Refreshed(now);
    }
  }
  return frames;
}

TEST(FramePace, FollowsAFlushThatWaitsAndFallsBackToTheClockWhereItReturnsAtOnce) {
  const struct {
    const char* what;
    long long refreshTicks;
    int frames;
  } cases[] = {
      {"60 Hz display", kTicksPerSecond / 60, 60},
      {"144 Hz display", kTicksPerSecond / 144, 144},
      {"flush at once: display off, locked, remote", 0, 60},
  };
  for (const auto& c : cases) EXPECT_NEAR(FramesInOneSecond(c.refreshTicks), c.frames, 1) << c.what;
}

TEST(FramePace, TheTimedWaitsEndOnAFixedGridWhateverTheWakeUpsLateness) {
  owl::FramePace pace(kTicksPerSecond);
  const long long period = kTicksPerSecond / owl::FramePace::kTimedRefreshesPerSecond;
  long long now = 12'345;
  long long due = pace.NextPeriodStart(now);
  EXPECT_EQ(due, period);
  for (long long late : {0LL, 30'000LL, 5LL, 150'000LL, 1LL, period - 1}) {
    now = due + late;  // woken late, then the frame is drawn
    const long long next = pace.NextPeriodStart(now + kDrawTicks);
    EXPECT_EQ(next - due, late + kDrawTicks < period ? period : 2 * period) << "late " << late;
    due = next;
  }
  EXPECT_EQ(pace.NextPeriodStart(3 * period), 4 * period)
      << "a wait from a period's start lasts a period";
}

}  // namespace
