// The names of a scroll bar's notification codes, for the names of test cases.
#pragma once

#include <array>
#include <string>

#include "platform/win/windlg.h"

namespace kelvo::test {

inline std::string ScrollCodeName(WPARAM code) {
  constexpr std::array kNames{
      "LineUp",     "LineDown", "PageUp", "PageDown", "ThumbPosition",
      "ThumbTrack", "Top",      "Bottom", "EndScroll"};  // SB_LINEUP ... SB_ENDSCROLL
  return code < kNames.size() ? kNames[code] : "Code" + std::to_string(code);
}

}  // namespace kelvo::test
