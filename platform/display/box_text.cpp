/*
 * Breaks text into lines of bounded length, then joins as many as the box may hold. The pieces are
 * views into the caller's text, which must outlive them; only the joined result is a copy.
 */
#include "platform/display/box_text.h"

#include <vector>

namespace kelvo::display {
namespace {

constexpr std::string_view kLeftOut = "...";

std::vector<std::string_view> WrappedLines(std::string_view text, std::size_t columns) {
  std::vector<std::string_view> lines;
  for (;;) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    while (line.size() > columns) {
      const std::size_t breakAfter = line.substr(0, columns).find_last_of(" /\\");
      // With 10 columns "alpha beta gamma" breaks after its first blank, into "alpha" and "beta
      // gamma". A separator at index 0 is passed over, as it would make a line of its own.
      const std::size_t take =
          breakAfter == std::string_view::npos || breakAfter == 0 ? columns : breakAfter + 1;
      std::string_view part = line.substr(0, take);
      if (part.ends_with(' ')) part.remove_suffix(1);  // a blank at the break shows nothing
      lines.push_back(part);
      line.remove_prefix(take);
    }
    lines.push_back(line);
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

std::string WrapForBox(std::string_view text, std::size_t columns, std::size_t lines) {
  const std::vector<std::string_view> wrapped = WrappedLines(text, columns);
  std::string out;
  for (std::size_t i = 0; i < wrapped.size() && i < lines; ++i) {
    if (i > 0) out.push_back('\n');
    // Room for the mark is cut from the line: at 72 columns it keeps at most 69 characters. This
    // needs `columns` to be at least 3.
    if (i + 1 == lines && wrapped.size() > lines)
      out.append(wrapped[i].substr(0, columns - kLeftOut.size())).append(kLeftOut);
    else
      out.append(wrapped[i]);
  }
  return out;
}

}  // namespace kelvo::display
