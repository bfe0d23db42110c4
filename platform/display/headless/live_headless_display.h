// The headless screen as the program's own display (KELVO_DISPLAY=headless): the same screen in
// memory, on the real clock. A wait takes the time it says, and one without limit lasts until
// the wake descriptor is readable, so that frames follow the 60 Hz refresh as on a screen and a
// dialog waits, as on a screen, for its end.
//
// Implemented beyond HeadlessDisplay: the real clock and the wake descriptor.
#pragma once

#include <chrono>

#include "platform/display/headless/headless_display.h"

namespace kelvo::display {

class LiveHeadlessDisplay final : public HeadlessDisplay {
 public:
  using HeadlessDisplay::HeadlessDisplay;

  void WaitEvent(int milliseconds) override;
  std::int64_t NowMicroseconds() const override;
  void WakeWhenReadable(int descriptor) override { wake_ = descriptor; }

 private:
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  int wake_ = -1;
};

// A headless screen of a fixed size for the program itself: nothing is shown and nobody types.
std::unique_ptr<Display> OpenHeadlessDisplay(const OpenRequest& request, std::string& error);

}  // namespace kelvo::display
