// Random settings, screens and times of day for runs over many cases. The generator is seeded
// from KELVO_SEED when it is set, else from a fixed seed, so that every failure reproduces.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <limits>
#include <random>

#include "platform/crt/crt.h"
#include "platform/crt/test_hooks.h"
#include "tests/timedisplay/headless_saver.h"

// Up to this drift no intermediate of a frame leaves 16 bits on any of these screens.
constexpr int kUnwrappedMoveSpeed = 1000;

inline std::uint64_t CaseSeed() {
  constexpr std::uint64_t kDefaultSeed = 20240611;
  const char* given = std::getenv("KELVO_SEED");
  return given && *given ? std::strtoull(given, nullptr, 10) : kDefaultSeed;
}

class RandomSaverCases {
 public:
  explicit RandomSaverCases(std::uint64_t seed) : rng_(seed) {}

  // A quarter the ends of the range and their neighbours, a quarter the drifts that never wrap,
  // the rest anywhere in the range.
  std::int16_t Setting() {
    constexpr std::int16_t kEdges[] = {
        std::numeric_limits<std::int16_t>::min(), -32767, -1, 0, 1, 32766,
        std::numeric_limits<std::int16_t>::max()};
    switch (Below(4)) {
      case 0: return kEdges[Below(std::size(kEdges))];
      case 1: return static_cast<std::int16_t>(Between(-kUnwrappedMoveSpeed, kUnwrappedMoveSpeed));
      default:
        return static_cast<std::int16_t>(Between(std::numeric_limits<std::int16_t>::min(),
                                                 std::numeric_limits<std::int16_t>::max()));
    }
  }

  TFrameSettings Settings() { return {Setting(), Setting(), Setting()}; }

  // From 1 to `largest`, spread evenly on a logarithmic scale, so that small screens, which
  // cost little, are as common as large ones; one in eight is an end of the range.
  int Side(int largest) {
    if (Below(8) == 0) return Below(2) ? 1 : largest;
    const double exponent = std::uniform_real_distribution<double>(0, std::log(largest))(rng_);
    return std::clamp(static_cast<int>(std::exp(exponent)), 1, largest);
  }

  // Stops the clock at a random time of day.
  void FixClockAnywhere() {
    const int hour = Between(0, 23);
    const int minute = Between(0, 59);
    const int second = Between(0, 59);
    kelvo::crt::test::FixClock(std::time_t{hour} * 3600 + minute * 60 + second, hour, minute,
                               second);
  }

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  std::size_t Below(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(rng_);
  }

 private:
  std::mt19937_64 rng_;
};
