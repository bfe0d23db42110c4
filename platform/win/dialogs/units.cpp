// Dialog units: a quarter of the system font's average character width across, an eighth of its
// line height down.
#include "platform/win/dialogs/units.h"

#include "platform/win/core/screen.h"
#include "platform/win/dialogs/dialog_record.h"

namespace kelvo::win {

// Without a screen both units are 0, so whatever is converted with them collapses to 0.
POINT DialogBaseUnits() {
  display::Display* screen = Screen();
  if (!screen) return {0, 0};
  const display::FontMetrics font = screen->Font().Metrics();
  return {font.averageWidth, font.height};
}

RECT DialogUnitsToPixels(int x, int y, int width, int height) {
  const POINT base = DialogBaseUnits();
  // Multiplying before dividing keeps the fraction until the end. The size is rounded apart from
  // the position: with base.x 7, x 1 and width 1 give left 1 and right 1 + 1 = 2.
  const int left = x * base.x / 4;
  const int top = y * base.y / 8;
  return {left, top, left + width * base.x / 4, top + height * base.y / 8};
}

}  // namespace kelvo::win

LONG GetDialogBaseUnits() {
  const POINT base = kelvo::win::DialogBaseUnits();
  return MAKELONG(static_cast<WORD>(base.x), static_cast<WORD>(base.y));
}

BOOL MapDialogRect(HWND dialog, LPRECT rect) {
  if (!kelvo::win::DialogOf(dialog) || !rect) return FALSE;
  // Here each edge is converted by itself, so with base.x 7 a right edge of 2 units becomes 14 / 4
  // = 3.
  const POINT base = kelvo::win::DialogBaseUnits();
  *rect = {rect->left * base.x / 4, rect->top * base.y / 8, rect->right * base.x / 4,
           rect->bottom * base.y / 8};
  return TRUE;
}
