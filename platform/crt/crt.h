// The C runtime's services whose exact results the platform relies on: decimal text to a 32-bit
// integer, and a clock that tests can stop.
#pragma once

#include <cstdint>
#include <ctime>

namespace kelvo::crt {

// Skips leading white space, takes an optional sign, reads decimal digits up to the first
// non-digit, accumulating with 32-bit wrap-around. No digits give 0.
std::int32_t atol(const char* text);

// In a program that links kelvo_fixed_clock: from now on the C library's time() gives `value`
// and localtime() gives the fields below, until UseSystemClock.
void FixClock(std::time_t value, int hour, int minute, int second);
void UseSystemClock();

}  // namespace kelvo::crt
