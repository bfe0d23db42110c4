// The X server's whole screen as 0x00RRGGBB pixels, taken with xwd, and its cursor.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tests/display/x_server.h"

namespace kelvo::display::testing {

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Nothing when xwd fails or writes a picture that is not of 8-bit red, green and blue.
std::optional<Screenshot> TakeScreenshot(const XServer& server);

// Whether the cursor the server shows has a pixel that is not wholly transparent.
bool CursorShown(const XServer& server);

}  // namespace kelvo::display::testing
