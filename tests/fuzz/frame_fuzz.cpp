// Frames of the saver fed any settings of the 16-bit range, any screen from 1 x 1 to
// 7680 x 4320 and any time of day: nothing may crash, write outside a bitmap or overflow (the
// sanitizers watch), each frame presents exactly its band as the screen clips it and changes
// only the members it should, and everything the run made is given back.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/crt/crt.h"
#include "platform/crt/test_hooks.h"
#include "tests/timedisplay/headless_saver.h"

namespace {

constexpr int kMostFrames = 8;

// From 1 to `largest`, spread evenly on a logarithmic scale, so that the many small screens,
// which cost little, get as much of the run as the few large ones.
int Side(FuzzedDataProvider& input, int largest) {
  const double exponent = input.ConsumeProbability<float>() * std::log(largest + 1.0);
  return std::clamp(static_cast<int>(std::exp(exponent)), 1, largest);
}

void Require(const std::string& broken) {
  if (broken.empty()) return;
  std::fprintf(stderr, "%s\n", broken.c_str());
  std::abort();
}

}  // namespace

// No settings file of the user's is read: the settings come from the input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("XDG_CONFIG_HOME", "/nonexistent", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int width = Side(input, kLargestScreenWidth);
  const int height = Side(input, kLargestScreenHeight);
  const TFrameSettings settings{input.ConsumeIntegral<std::int16_t>(),
                                input.ConsumeIntegral<std::int16_t>(),
                                input.ConsumeIntegral<std::int16_t>()};
  const int frames = input.ConsumeIntegralInRange(1, kMostFrames);
  const int hour = input.ConsumeIntegralInRange(0, 23);
  const int minute = input.ConsumeIntegralInRange(0, 59);
  const int second = input.ConsumeIntegralInRange(0, 59);
  kelvo::crt::test::FixClock(std::time_t{hour} * 3600 + minute * 60 + second, hour, minute, second);

  const kelvo::gdi::test::LiveCounts idle = kelvo::gdi::test::Live();
  {
    HeadlessSaver saver(width, height);
    TDotTimeWindow* w = saver.Show(settings);
    Require(w ? "" : "no saver window");
    for (int frame = 0; frame < frames; ++frame) {
      const TSaverState was = TSaverState::Of(*w);
      saver.screen.ForgetPresented();
      saver.Frame();
      Require(BrokenByFrame(was, TSaverState::Of(*w)));
      Require(WrongPresent(*w, saver.screen));
    }
  }
  Require(kelvo::gdi::test::Live() == idle ? "" : "drawing objects left behind");
  return 0;
}
