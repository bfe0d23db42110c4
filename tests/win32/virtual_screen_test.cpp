// Every monitor from the saver's side: its window set up as it sets it up (at the desktop's
// rectangle, cursor read first) covers the virtual screen, and its mouse messages' positions
// compare with the cursor it read, wherever the virtual screen's origin lies.
#include <gtest/gtest.h>

#include "platform/win32/virtual_screen.h"

using kelvo::win32::ScreenPoint;
using kelvo::win32::VirtualScreen;

TEST(VirtualScreen, TheSaversWindowCoversEveryMonitorAndItsMouseMessagesMeetItsCursor) {
  const struct {
    const char* layout;
    VirtualScreen screen;
    ScreenPoint cursor;  // where the system's cursor rests, in the system's coordinates
  } cases[] = {
      {"one monitor", {{0, 0}, 1920, 1080}, {700, 300}},
      {"a second monitor right of the primary", {{0, 0}, 2560, 720}, {1900, 10}},
      {"a monitor left of and above the primary", {{-1280, -200}, 3200, 1280}, {-1000, -150}},
      {"the cursor on the primary, a monitor to its left", {{-1920, 0}, 3840, 1080}, {0, 0}},
  };
  for (const auto& c : cases) {
    // The saver's SetupWindow: the cursor, then the desktop's rectangle as its window's place.
    const ScreenPoint saverCursor = c.screen.ToSaver(c.cursor);
    const ScreenPoint windowAt = c.screen.ToSystem({0, 0});
    EXPECT_EQ(windowAt, c.screen.origin) << c.layout;
    // A mouse message's position is relative to the window's corner.
    const ScreenPoint atRest{c.cursor.x - windowAt.x, c.cursor.y - windowAt.y};
    EXPECT_EQ(atRest, saverCursor) << c.layout << ": the cursor at rest reads as a movement";
    const ScreenPoint moved{c.cursor.x + 1 - windowAt.x, c.cursor.y - windowAt.y};
    EXPECT_NE(moved, saverCursor) << c.layout;
    EXPECT_GE(saverCursor.x, 0) << c.layout;
    EXPECT_LT(saverCursor.x, c.screen.width) << c.layout;
    EXPECT_GE(saverCursor.y, 0) << c.layout;
    EXPECT_LT(saverCursor.y, c.screen.height) << c.layout;
  }
}
