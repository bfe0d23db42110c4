// The text of a message box laid out for a box of bounded size: a box is as wide as its longest
// line, the X server refuses a window wider than 32767 pixels, and SDL shows no box of many
// lines.
#pragma once

#include <string>
#include <string_view>

namespace kelvo::display {

// The most characters on a line of a box, and the most lines.
inline constexpr std::size_t kBoxColumns = 72;
inline constexpr std::size_t kBoxLines = 24;

// Each line of `text` longer than `columns` broken into lines of at most that many characters,
// after its last blank or path separator that fits, else at `columns` exactly; past `lines`
// lines, the last one ends in "..." and the rest is left out.
std::string WrapForBox(std::string_view text, std::size_t columns = kBoxColumns,
                       std::size_t lines = kBoxLines);

}  // namespace kelvo::display
