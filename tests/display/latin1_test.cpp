#include "platform/display/latin1.h"

#include <gtest/gtest.h>

namespace kelvo::display {
namespace {

TEST(Latin1ToUtf8, KeepsAsciiAndWidensTheUpperHalf) {
  EXPECT_EQ(Latin1ToUtf8(""), "");
  EXPECT_EQ(Latin1ToUtf8("Kelvo Setting"), "Kelvo Setting");
  EXPECT_EQ(Latin1ToUtf8("Caf\xE9"), "Caf\xC3\xA9");
  EXPECT_EQ(Latin1ToUtf8("\x80\xA0\xFF"), "\xC2\x80\xC2\xA0\xC3\xBF");
  EXPECT_EQ(Latin1ToUtf8(std::string_view("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Utf8ToLatin1, NarrowsLatin1AndMarksTheRest) {
  struct Case {
    std::string_view utf8;
    std::string_view latin1;
  };
  const Case cases[] = {
      {"", ""},
      {"12:34", "12:34"},
      {"Caf\xC3\xA9 \xC3\xBF", "Caf\xE9 \xFF"},
      {"\xE2\x82\xAC"
       "5",
       "?5"},  // the euro sign is not Latin-1
      {"a\xF0\x9F\x98\x80"
       "b",
       "a?b"},         // nor is an emoji
      {"a\xC3", "a"},  // cut short
      {"a\x80\xFF"
       "b",
       "ab"},              // stray bytes
      {"\xE2\x82z", "z"},  // a sequence broken off
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToLatin1(c.utf8), c.latin1) << c.utf8;
}

}  // namespace
}  // namespace kelvo::display
