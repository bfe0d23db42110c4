// For tests: a clock stopped at a chosen moment. In a program that links kelvo_fixed_clock the
// C library's time and localtime are routed through test_hooks.cpp by the linker.
#pragma once

#include <ctime>

namespace kelvo::crt::test {

// From now on time() gives `value` and localtime() gives the fields below, until
// UseSystemClock.
void FixClock(std::time_t value, int hour, int minute, int second);
void UseSystemClock();

}  // namespace kelvo::crt::test
