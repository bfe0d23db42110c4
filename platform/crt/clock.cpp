/*
 * Gives the time of day from the system clock, or from a fixed moment once FixClock has set one,
 * until UseSystemClock clears it.
 */
#include <optional>

#include "platform/crt/crt.h"

namespace crt {
namespace {

struct FixedClock {
  std::time_t value;
  int hour, minute, second;
};
std::optional<FixedClock> fixed;
std::tm latest;

}  // namespace

std::time_t time(std::time_t* out) {
  const std::time_t now = fixed ? fixed->value : std::time(nullptr);
  if (out) *out = now;
  return now;
}

std::tm* localtime(const std::time_t* value) {
  if (!value) return nullptr;
  if (fixed) {
    // While fixed, `value` is only checked for null; the date fields stay zero, and the next call
    // overwrites the result.
    latest = std::tm{};
    latest.tm_hour = fixed->hour;
    latest.tm_min = fixed->minute;
    latest.tm_sec = fixed->second;
    return &latest;
  }
  return localtime_r(value, &latest);
}

void FixClock(std::time_t value, int hour, int minute, int second) {
  fixed = FixedClock{value, hour, minute, second};
}

void UseSystemClock() { fixed.reset(); }

}  // namespace crt
