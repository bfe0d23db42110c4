/*
 * Scans the text once from the top and records where a section and a key stand, as byte offsets.
 * FindIniValue cuts its result out with them, so the view it returns lasts only as long as the
 * caller's text.
 */
#include "platform/profile/ini_search.h"

namespace kelvo::profile {

IniEntry FindIniEntry(std::string_view text, std::string_view section, std::string_view key) {
  IniEntry entry;
  entry.sectionEnd = text.size();
  for (std::size_t at = 0; at < text.size();) {
    const IniLine line = ReadIniLine(text, at);
    at = line.next;
    if (line.kind == IniLineKind::Section) {
      // The next header ends the section, even one of the same name.
      if (entry.sectionFound) {
        entry.sectionEnd = line.begin;
        break;
      }
      if (SameName(line.name, section)) {
        entry.sectionFound = true;
        entry.sectionBegin = line.begin;
        entry.afterLastKey = line.next;
      }
    } else if (line.kind == IniLineKind::Key && entry.sectionFound) {
      entry.afterLastKey = line.next;
      // A later duplicate still moves afterLastKey, but the first one's value stands.
      if (!entry.keyFound && SameName(line.name, key)) {
        entry.keyFound = true;
        entry.key = line;
      }
    }
  }
  return entry;
}

std::optional<std::string_view> FindIniValue(std::string_view text, std::string_view section,
                                             std::string_view key) {
  const IniEntry entry = FindIniEntry(text, section, key);
  if (!entry.keyFound) return std::nullopt;
  return text.substr(entry.key.valueBegin, entry.key.valueEnd - entry.key.valueBegin);
}

}  // namespace kelvo::profile
