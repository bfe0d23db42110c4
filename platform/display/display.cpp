// The defaults of the display's optional services and of a present of several areas.
#include "platform/display/display.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace kelvo::display {

BoxAnswer Display::ShowMessageBox(std::string_view title, std::string_view text,
                                  BoxButtons buttons) {
  std::string line = "kelvo: " + std::string(title) + ": " + std::string(text);
  // Line breaks become blanks before the closing newline is added, so the box stays on one line.
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  line += '\n';
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  return buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::No;
}

void Display::PresentAreas(SurfaceId id, std::span<const Box> areas) {
  // The first area seeds the bounds below, so there must be one.
  if (areas.empty()) return;
  int left = areas[0].x, top = areas[0].y;
  int right = left + areas[0].width, bottom = top + areas[0].height;
  for (const Box& a : areas.subspan(1)) {
    left = std::min(left, a.x);
    top = std::min(top, a.y);
    right = std::max(right, a.x + a.width);
    bottom = std::max(bottom, a.y + a.height);
  }
  // Areas (0, 0, 10, 10) and (20, 5, 10, 10) give (0, 0, 30, 15).
  Present(id, {left, top, right - left, bottom - top});
}

void Display::WaitEventUntil(std::int64_t deadline) {
  constexpr std::int64_t kMicrosecondsPerMillisecond = 1000;
  const std::int64_t left = deadline - NowMicroseconds();
  // A passed deadline must not reach WaitEvent: 2000 microseconds late would come out as -1, which
  // means no limit. With 1500 left the wait is 2 milliseconds.
  if (left > 0)
    WaitEvent(
        static_cast<int>((left + kMicrosecondsPerMillisecond - 1) / kMicrosecondsPerMillisecond));
}

FontRenderer& Display::Font() {
  // One instance can serve every display, since MissingFont holds no state.
  static MissingFont none;
  return none;
}

}  // namespace kelvo::display
