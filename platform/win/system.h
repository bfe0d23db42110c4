// Starting and stopping the window system on a display. The start-up code does it for the
// program; tests do it around each case, on the headless display.
#pragma once

#include "platform/display/display.h"
#include "platform/win/core/termination_signals.h"

namespace kelvo::win {

// Termination signals, where given, ask every top-level window to close, as their close buttons
// would: the saver ends as after input, a dialog as after Cancel.
void StartSystem(display::Display& screen, TerminationSignals* signals = nullptr);
// Destroys every window without messages, empties the queue and forgets classes and modules.
void StopSystem();
// Number of windows that exist, the desktop not counted.
int WindowCount();

}  // namespace kelvo::win
