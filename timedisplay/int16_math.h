// The time display's integer arithmetic: signed 16-bit values whose sums and products wrap and
// whose divisions truncate toward zero. Every step is done in int, where it cannot overflow, and
// brought back to 16 bits by an explicit conversion.
#pragma once

#include <cstdint>

namespace dottime {

using Int16 = std::int16_t;

constexpr Int16 Wrap16(int value) { return static_cast<Int16>(value); }
constexpr Int16 Add(Int16 a, Int16 b) { return Wrap16(a + b); }
constexpr Int16 Sub(Int16 a, Int16 b) { return Wrap16(a - b); }
constexpr Int16 Mul(Int16 a, Int16 b) { return Wrap16(a * b); }
constexpr Int16 Div(Int16 a, Int16 b) { return Wrap16(a / b); }
constexpr Int16 Neg(Int16 a) { return Wrap16(-a); }
// abs of -32768 is -32768, as on the 16-bit machine.
constexpr Int16 Abs(Int16 a) { return a < 0 ? Neg(a) : a; }

}  // namespace dottime
