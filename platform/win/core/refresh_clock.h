// The refresh clock: an empty queue waits for the screen's next refresh. It belongs to
// refresh_clock.cpp.
#pragma once

namespace kelvo::win {

// The next refresh is now.
void StartRefreshClock();
// Waits until the next refresh of the screen, or less when input arrives first.
void AwaitRefresh();

}  // namespace kelvo::win
