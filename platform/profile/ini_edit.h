// One write to a profile file's text, in memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvo::profile {

// Why these texts cannot be written so that they read back the same, or null when they can:
// line breaks anywhere, an empty name, ']' in a section name, '=' in a key name, or a key name
// that would read as a section or a comment. Blanks around names do not count.
const char* RefuseIniTexts(std::string_view section, std::optional<std::string_view> key,
                           std::optional<std::string_view> value);

// The text after writing `value` under `key` in `section` (texts that RefuseIniTexts accepts):
// it replaces the first matching key's value in place, or goes on a new line after the section's
// last key, or into a new section at the end of the text. No value removes the key's line; no key
// removes the whole section. Added lines use the text's own line ending. Every other byte stays.
std::string EditIniText(std::string_view text, std::string_view section,
                        std::optional<std::string_view> key, std::optional<std::string_view> value);

}  // namespace kelvo::profile
