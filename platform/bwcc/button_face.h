// How a push button looks in each of its states.
#pragma once

#include <string_view>

#include <windows.h>

namespace bwcc {

struct ButtonLook {
  bool pushed = false;
  bool focused = false;
  bool isDefault = false;
  bool enabled = true;
  int id = 0;  // OK and Cancel carry their glyphs
};

void PaintButton(HDC dc, const RECT& client, const ButtonLook& look, std::string_view text);

}  // namespace bwcc
