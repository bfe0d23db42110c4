// Dialog units in pixels, from the system font.
#pragma once

#include "platform/win/windlg.h"

namespace kelvo::win {

// The average character width and the line height of the system font.
POINT DialogBaseUnits();
// A template's position and size, each converted on its own as the dialog manager does.
RECT DialogUnitsToPixels(int x, int y, int width, int height);

}  // namespace kelvo::win
