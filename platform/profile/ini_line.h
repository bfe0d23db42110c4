// One line of a profile file, as the reader sees it.
#pragma once

#include <cstddef>
#include <string_view>

namespace kelvo::profile {

enum class IniLineKind { Section, Key, Other };  // Other: blank, comment, or not understood

struct IniLine {
  IniLineKind kind = IniLineKind::Other;
  std::size_t begin = 0;       // first byte of the line
  std::size_t next = 0;        // first byte of the following line, or the size of the text
  std::string_view name;       // a section's or a key's name, without the blanks around it
  std::size_t valueBegin = 0;  // a key's value, without the blanks around it
  std::size_t valueEnd = 0;
};

// The line that starts at `begin`, which must be the start of a line and inside the text.
IniLine ReadIniLine(std::string_view text, std::size_t begin);

std::string_view TrimBlanks(std::string_view s);
// Names match whatever their letter case.
bool SameName(std::string_view a, std::string_view b);

}  // namespace kelvo::profile
