/*
 * Measures text on a device context, answering 0 on failure, and copies a window's text into a
 * string.
 */
#include "platform/win/controls/text_ruler.h"

namespace kelvo::win {

int TextRuler::Width(std::string_view text) const {
  SIZE size{};
  if (text.empty() || !GetTextExtentPoint(dc_, text.data(), static_cast<int>(text.size()), &size))
    return 0;
  return size.cx;
}

int TextRuler::LineHeight() const {
  TEXTMETRIC metrics{};
  return GetTextMetrics(dc_, &metrics) ? metrics.tmHeight : 0;
}

std::string TextOf(HWND window) {
  // The extra character is room for the NUL that GetWindowText writes; the resize then cuts it
  // off.
  std::string text(static_cast<std::size_t>(GetWindowTextLength(window)) + 1, '\0');
  text.resize(
      static_cast<std::size_t>(GetWindowText(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace kelvo::win
