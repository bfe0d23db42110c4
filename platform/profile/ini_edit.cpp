/*
 * Checks the texts of a profile entry and edits the text of a profile: it deletes a section or a
 * key, or sets a value. EditIniText changes a copy, only at the offsets that FindIniEntry gives,
 * so all other bytes stay as they were. It checks nothing itself, so the texts must have passed
 * RefuseIniTexts first.
 */
#include "platform/profile/ini_edit.h"

#include "platform/profile/ini_search.h"

namespace kelvo::profile {
namespace {

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// The ending of the text's first line; LF for a text that has none.
std::string_view LineEndingOf(std::string_view text) {
  // The test for a position above 0 keeps a text that starts with a line break from being read
  // before its beginning.
  const std::size_t lineBreak = text.find('\n');
  return lineBreak != std::string_view::npos && lineBreak > 0 && text[lineBreak - 1] == '\r'
             ? "\r\n"
             : "\n";
}

}  // namespace

const char* RefuseIniTexts(std::string_view section, std::optional<std::string_view> key,
                           std::optional<std::string_view> value) {
  if (HasLineBreak(section) || (key && HasLineBreak(*key)) || (value && HasLineBreak(*value)))
    return "a name or value holds a line break";
  section = TrimBlanks(section);
  if (section.empty()) return "the section name is empty";
  if (section.find(']') != std::string_view::npos) return "the section name holds ']'";
  if (!key) return nullptr;
  const std::string_view name = TrimBlanks(*key);
  if (name.empty()) return "the key name is empty";
  if (name.find('=') != std::string_view::npos) return "the key name holds '='";
  if (name.front() == '[' || name.front() == ';') return "the key name starts with '[' or ';'";
  return nullptr;
}

std::string EditIniText(std::string_view text, std::string_view section,
                        std::optional<std::string_view> key,
                        std::optional<std::string_view> value) {
  section = TrimBlanks(section);
  const std::string_view name = key ? TrimBlanks(*key) : std::string_view{};
  const IniEntry entry = FindIniEntry(text, section, name);
  std::string result(text);

  // Without a key the whole section goes, whatever the value; a section that is not found leaves
  // the text unchanged.
  if (!key) {
    if (entry.sectionFound) result.erase(entry.sectionBegin, entry.sectionEnd - entry.sectionBegin);
    return result;
  }
  if (!value) {
    if (entry.keyFound) result.erase(entry.key.begin, entry.key.next - entry.key.begin);
    return result;
  }
  if (entry.keyFound) {
    // Only the value is replaced, so the key keeps its spelling in the file.
    result.replace(entry.key.valueBegin, entry.key.valueEnd - entry.key.valueBegin, *value);
    return result;
  }

  const std::string_view ending = LineEndingOf(text);
  const std::size_t at = entry.sectionFound ? entry.afterLastKey : text.size();
  std::string added;
  // Without this, the addition would run on from an unfinished last line: adding y=2 after a final
  // "x=1" would give "x=1y=2".
  if (at == text.size() && !text.empty() && text.back() != '\n') added += ending;
  if (!entry.sectionFound) {
    added += '[';
    added += section;
    added += ']';
    added += ending;
  }
  added += name;
  added += '=';
  added += *value;
  added += ending;
  result.insert(at, added);
  return result;
}

}  // namespace kelvo::profile
