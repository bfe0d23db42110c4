#include "platform/display/sdl/latin1.h"

#include <gtest/gtest.h>

namespace kelvo::display::sdl {
namespace {

TEST(Latin1ToUtf8, KeepsAsciiAndWidensTheUpperHalf) {
  EXPECT_EQ(Latin1ToUtf8(""), "");
  EXPECT_EQ(Latin1ToUtf8("Kelvo Setting"), "Kelvo Setting");
  EXPECT_EQ(Latin1ToUtf8("Caf\xE9"), "Caf\xC3\xA9");
  EXPECT_EQ(Latin1ToUtf8("\x80\xA0\xFF"), "\xC2\x80\xC2\xA0\xC3\xBF");
  EXPECT_EQ(Latin1ToUtf8(std::string_view("a\0b", 3)), std::string("a\0b", 3));
}

}  // namespace
}  // namespace kelvo::display::sdl
