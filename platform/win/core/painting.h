// Painting as the rest of the core starts it.
#pragma once

#include "platform/win/winuser.h"

namespace kelvo::win {

// The whole tree is invalidated, erased and painted now (a window that is shown).
void RedrawTree(HWND window);
// The first visible window of the tree (null: of every tree) with something to paint, parents
// before children and, of siblings, the bottom one first; null when all are painted.
HWND WindowToPaint(HWND within);

}  // namespace kelvo::win
