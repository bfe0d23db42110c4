// Starting and stopping the window system on a display. The start-up code does it for the
// program; tests do it around each case, on the headless display.
#pragma once

#include "platform/display/display.h"

namespace kelvo::win {

void StartSystem(display::Display& screen);
// Destroys every window without messages, empties the queue and forgets classes and modules.
void StopSystem();
// Number of windows that exist, the desktop not counted.
int WindowCount();

}  // namespace kelvo::win
