/*
 * Checks how WrapForBox fits text into a number of columns and lines, first with short texts in a
 * 10-column box, then with a path of over 5000 characters at the default size.
 */
#include "platform/display/box_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kelvo::display {
namespace {

TEST(WrapForBox, BreaksLongLinesAfterABlankOrSeparatorElseAtTheWidth) {
  struct Case {
    std::string_view text;
    std::string_view wrapped;
  };
  const Case cases[] = {
      {"", ""},
      {"short\n\nlines stay", "short\n\nlines stay"},
      {"0123456789", "0123456789"},         // exactly the width
      {"0123456789a", "0123456789\na"},     // one over, no place to break
      {"one two three", "one two\nthree"},  // the blank at the break goes
      {"/home/me/.config/x", "/home/me/\n.config/x"},
      {"C:\\Users\\me\\x", "C:\\Users\\\nme\\x"},
      {"a b\n0123456789abcdefghij", "a b\n0123456789\nabcdefghij"},
  };
  // In "/home/me/.config/x" the tenth character is the dot, so the break falls back to just after
  // the slash before it, and the slash stays on the first line.
  for (const Case& c : cases) EXPECT_EQ(WrapForBox(c.text, 10, 5), c.wrapped) << c.text;
  EXPECT_EQ(WrapForBox("1\n2\n3", 10, 3), "1\n2\n3");
  EXPECT_EQ(WrapForBox("1\n2\n3\n4", 10, 3), "1\n2\n3...");
  // The cut line keeps 7 characters, so that with the three dots it fills exactly 10 columns.
  EXPECT_EQ(WrapForBox("1\n2\n0123456789abc", 10, 3), "1\n2\n0123456...");
}

TEST(WrapForBox, AVeryLongPathComesOutInABoundedBox) {
  std::string path = "Kelvo could not save its settings to /";
  while (path.size() < 5000) path += "a-folder-of-a-long-name/";
  path += "CONTROL.INI: Permission denied";
  const std::string wrapped = WrapForBox(path);
  std::size_t longest = 0, lines = 0;
  // The last line has no line break: find gives npos, min turns that into the size, and the next
  // start lies one past it, which ends the loop.
  for (std::size_t start = 0; start <= wrapped.size(); ++lines) {
    const std::size_t end = std::min(wrapped.find('\n', start), wrapped.size());
    longest = std::max(longest, end - start);
    start = end + 1;
  }
  EXPECT_LE(longest, kBoxColumns);
  EXPECT_EQ(lines, kBoxLines);
  EXPECT_TRUE(wrapped.starts_with("Kelvo could not save its settings to /a-folder-of-a-long-name/"))
      << wrapped;
  EXPECT_TRUE(wrapped.ends_with("...")) << wrapped;
}

}  // namespace
}  // namespace kelvo::display
