// Where a section, and a key in it, stand in a profile file's text. Only the first section of a
// name counts, and in it the first key of a name.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/profile/ini_line.h"

namespace kelvo::profile {

struct IniEntry {
  bool sectionFound = false;
  std::size_t sectionBegin = 0;  // the section's header line
  std::size_t sectionEnd = 0;    // the next section's header line, or the end of the text
  std::size_t afterLastKey = 0;  // just after the section's last key line, or after its header
  bool keyFound = false;
  IniLine key;
};

// `section` and `key` are matched as given: trimmed, and free of line breaks.
IniEntry FindIniEntry(std::string_view text, std::string_view section, std::string_view key);

// The key's value without the blanks around it; none when the section or the key is missing.
std::optional<std::string_view> FindIniValue(std::string_view text, std::string_view section,
                                             std::string_view key);

}  // namespace kelvo::profile
