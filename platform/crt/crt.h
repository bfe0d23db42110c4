// The C runtime's services that the program uses where their exact results matter: the clock,
// which tests may stop at a chosen moment, and decimal text to a 32-bit integer.
#pragma once

#include <cstdint>
#include <ctime>

namespace crt {

std::time_t time(std::time_t* out);
// Broken-down local time in storage that the next call overwrites.
std::tm* localtime(const std::time_t* value);

// Skips leading white space, takes an optional sign, reads decimal digits up to the first
// non-digit, accumulating with 32-bit wrap-around. No digits give 0.
std::int32_t atol(const char* text);

// Test hooks: from now on time() gives `value` and localtime() gives the fields below.
void FixClock(std::time_t value, int hour, int minute, int second);
void UseSystemClock();

}  // namespace crt
