/*
 * Stands in for the C library's time and localtime through the linker's wrap option, which sends
 * calls to the __wrap_ functions and keeps the library's own under __real_. Both answer from one
 * shared optional, so fixing or resetting the clock switches them together.
 */
#include "platform/crt/test_hooks.h"

#include <optional>

extern "C" std::time_t __real_time(std::time_t* out);
extern "C" std::tm* __real_localtime(const std::time_t* value);

namespace {

struct FixedClock {
  std::time_t value;
  int hour, minute, second;
};
std::optional<FixedClock> fixed;
std::tm latest;

}  // namespace

extern "C" std::time_t __wrap_time(std::time_t* out) {
  if (!fixed) return __real_time(out);
  if (out) *out = fixed->value;
  return fixed->value;
}

extern "C" std::tm* __wrap_localtime(const std::time_t* value) {
  if (!fixed || !value) return __real_localtime(value);
  // The fields come from FixClock and not from `value`, so the time zone has no effect.
  latest = std::tm{};
  latest.tm_hour = fixed->hour;
  latest.tm_min = fixed->minute;
  latest.tm_sec = fixed->second;
  return &latest;
}

namespace kelvo::crt::test {

void FixClock(std::time_t value, int hour, int minute, int second) {
  fixed = FixedClock{value, hour, minute, second};
}

void UseSystemClock() { fixed.reset(); }

}  // namespace kelvo::crt::test
