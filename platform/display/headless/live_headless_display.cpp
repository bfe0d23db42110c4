#include "platform/display/headless/live_headless_display.h"

#include <poll.h>

namespace kelvo::display {

std::unique_ptr<Display> OpenHeadlessDisplay(const OpenRequest&, std::string&) {
  constexpr int kWidth = 640;
  constexpr int kHeight = 480;
  return std::make_unique<LiveHeadlessDisplay>(kWidth, kHeight);
}

// Nothing is ever typed: only the wake descriptor or the time ends a wait.
void LiveHeadlessDisplay::WaitEvent(int milliseconds) {
  pollfd wake{wake_, POLLIN, 0};  // poll passes over a negative descriptor
  poll(&wake, 1, milliseconds);
}

std::int64_t LiveHeadlessDisplay::NowMicroseconds() const {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                               start_)
      .count();
}

}  // namespace kelvo::display
