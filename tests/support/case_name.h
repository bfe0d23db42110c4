// Readable names for the cases of parameterised tests, for their printed parameter and their
// test name (given with ::testing::PrintToStringParamName()).
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace kelvo::test {

// "below the 16-bit range" gives "BelowThe16BitRange", "the line's own" "TheLinesOwn": letters
// and digits only, each word starting with a capital.
inline std::string CamelCase(std::string_view words) {
  std::string name;
  bool wordStart = true;
  for (const char c : words) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\'') continue;
    if (!std::isalnum(u)) {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(u)) : c;
    wordStart = false;
  }
  return name;
}

}  // namespace kelvo::test
