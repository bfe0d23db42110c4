/*
 * Checks which texts ParseWindowId takes as a 32-bit window id and which it answers with nullopt.
 */
#include "platform/display/sdl/foreign_window.h"

#include <gtest/gtest.h>

namespace kelvo::display::sdl {
namespace {

TEST(ParseWindowId, ReadsDecimalAndHex) {
  EXPECT_EQ(ParseWindowId("4194311"), 4194311u);
  EXPECT_EQ(ParseWindowId("0x400007"), 0x400007u);
  EXPECT_EQ(ParseWindowId("0XABCDEF"), 0xABCDEFu);
  EXPECT_EQ(ParseWindowId(" 0x1e00004\n"), 0x1E00004u);
  EXPECT_EQ(ParseWindowId("0xffffffff"), 0xFFFFFFFFu);
}

TEST(ParseWindowId, RefusesWhatNamesNoWindow) {
  // 4294967296 and 0x100000000 are both 2^32, one more than 0xffffffff, the largest id taken
  // above.
  for (const char* text :
       {"", "0", "0x", "0x0", "window", "12abc", "-5", "0x-5", "4294967296", "0x100000000", "1 2"})
    EXPECT_EQ(ParseWindowId(text), std::nullopt) << '"' << text << '"';
}

}  // namespace
}  // namespace kelvo::display::sdl
