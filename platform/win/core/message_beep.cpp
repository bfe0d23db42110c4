#include "platform/win/core/system_state.h"

BOOL MessageBeep(UINT) {
  display::Display* screen = kelvo::win::State().screen;
  if (!screen) return FALSE;
  screen->Beep();
  return TRUE;
}
