// The system's character set is Latin-1; SDL, fontconfig and the desktops speak UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace kelvo::display {

std::string Latin1ToUtf8(std::string_view latin1);
// A character beyond Latin-1 becomes '?'; bytes that are no UTF-8 are dropped.
std::string Utf8ToLatin1(std::string_view utf8);

}  // namespace kelvo::display
