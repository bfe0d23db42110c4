// The system's character set is Latin-1; SDL speaks UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace kelvo::display::sdl {

std::string Latin1ToUtf8(std::string_view latin1);

}  // namespace kelvo::display::sdl
