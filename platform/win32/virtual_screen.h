// The virtual screen, every monitor in one rectangle, as the saver sees it: from 0, 0, as the
// desktop of one monitor was. Its origin is the left-most and top-most monitor's corner, negative
// where a monitor lies left of or above the primary one; the saver's points are the system's
// less that origin, so that a window put at the saver's 0, 0 covers every monitor and the cursor
// it reads compares with the positions its window's mouse messages carry.
#pragma once

namespace kelvo::win32 {

struct ScreenPoint {
  long x;
  long y;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct VirtualScreen {
  ScreenPoint origin;  // SM_XVIRTUALSCREEN, SM_YVIRTUALSCREEN
  long width;          // SM_CXVIRTUALSCREEN
  long height;         // SM_CYVIRTUALSCREEN

  constexpr ScreenPoint ToSaver(ScreenPoint system) const {
    return {system.x - origin.x, system.y - origin.y};
  }
  constexpr ScreenPoint ToSystem(ScreenPoint saver) const {
    return {saver.x + origin.x, saver.y + origin.y};
  }
};

}  // namespace kelvo::win32
