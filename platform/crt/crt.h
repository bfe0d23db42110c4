// The C runtime's services whose exact results the platform relies on: decimal text to a 32-bit
// integer. Tests can stop the clock (test_hooks.h).
#pragma once

#include <cstdint>
#include <ctime>

namespace kelvo::crt {

// Skips leading white space, takes an optional sign, reads decimal digits up to the first
// non-digit, accumulating with 32-bit wrap-around. No digits give 0.
std::int32_t atol(const char* text);

}  // namespace kelvo::crt
