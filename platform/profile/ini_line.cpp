#include "platform/profile/ini_line.h"

namespace kelvo::profile {
namespace {

// Files saved by some editors begin with one.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A carriage return counts as a blank, so that CRLF files and a stray CR read like LF files.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

IniLine ReadIniLine(std::string_view text, std::size_t begin) {
  IniLine line;
  line.begin = begin;
  const std::size_t lineBreak = text.find('\n', begin);
  const std::size_t end = lineBreak == std::string_view::npos ? text.size() : lineBreak;
  line.next = lineBreak == std::string_view::npos ? text.size() : lineBreak + 1;

  const std::size_t start =
      begin == 0 && text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : begin;
  const std::string_view content = TrimBlanks(text.substr(start, end - start));
  if (content.empty() || content.front() == ';') return line;

  if (content.front() == '[') {
    const std::size_t close = content.find(']');
    if (close != std::string_view::npos) {
      line.kind = IniLineKind::Section;
      line.name = TrimBlanks(content.substr(1, close - 1));
    }
    return line;
  }

  const std::size_t equals = content.find('=');
  if (equals == std::string_view::npos) return line;
  line.name = TrimBlanks(content.substr(0, equals));
  if (line.name.empty()) return line;
  line.kind = IniLineKind::Key;
  // Offsets into the whole text; an empty value sits where the content ends.
  const std::string_view value = TrimBlanks(content.substr(equals + 1));
  line.valueBegin = static_cast<std::size_t>(value.data() - text.data());
  line.valueEnd = line.valueBegin + value.size();
  return line;
}

}  // namespace kelvo::profile
