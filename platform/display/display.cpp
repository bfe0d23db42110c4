// The defaults of the display's optional services.
#include "platform/display/display.h"

#include <cstdio>
#include <string>

namespace kelvo::display {

BoxAnswer Display::ShowMessageBox(std::string_view title, std::string_view text,
                                  BoxButtons buttons) {
  std::string line = "kelvo: " + std::string(title) + ": " + std::string(text);
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  line += '\n';
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  return buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::No;
}

FontRenderer& Display::Font() {
  static MissingFont none;
  return none;
}

}  // namespace kelvo::display
