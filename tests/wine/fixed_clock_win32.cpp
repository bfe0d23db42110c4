// The frame drawer's stopped clock on Windows. The program calls the C runtime's time and
// localtime through their import entries (__imp__time64, __imp__localtime64); this file fills
// those entries itself, so the linker takes no others.
#include <ctime>

#include "platform/crt/test_hooks.h"

namespace {

__time64_t fixedValue = 0;
std::tm fixedFields{};

__time64_t FixedTime(__time64_t* out) {
  if (out) *out = fixedValue;
  return fixedValue;
}

std::tm* FixedLocalTime(const __time64_t* value) { return value ? &fixedFields : nullptr; }

}  // namespace

extern "C" {
decltype(&FixedTime) __imp__time64 = &FixedTime;
decltype(&FixedLocalTime) __imp__localtime64 = &FixedLocalTime;
}

namespace kelvo::crt::test {

void FixClock(std::time_t value, int hour, int minute, int second) {
  fixedValue = value;
  fixedFields = std::tm{};
  fixedFields.tm_hour = hour;
  fixedFields.tm_min = minute;
  fixedFields.tm_sec = second;
}

}  // namespace kelvo::crt::test
