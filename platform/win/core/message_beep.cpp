/*
 * Sounds the display's beep whatever the type; FALSE without a screen.
 */
#include "platform/win/core/screen.h"
#include "platform/win/winuser.h"

using namespace kelvo;

BOOL MessageBeep(UINT) {
  display::Display* screen = kelvo::win::Screen();
  if (!screen) return FALSE;
  screen->Beep();
  return TRUE;
}
