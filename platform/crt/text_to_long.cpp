/*
 * Reads a decimal integer in one pass, null giving 0, and applies the sign after the digits.
 */
#include <cctype>

#include "platform/crt/crt.h"

namespace kelvo::crt {

std::int32_t atol(const char* text) {
  if (!text) return 0;
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  std::uint32_t value = 0;  // unsigned, so that the wrap is defined
  for (; *text >= '0' && *text <= '9'; ++text)
    value = value * 10u + static_cast<std::uint32_t>(*text - '0');
  // Negating while still unsigned lets "-2147483648" through without signed overflow.
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

}  // namespace kelvo::crt
