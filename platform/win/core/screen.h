// The display the window system runs on: set at the start, null once it has stopped.
#pragma once

#include "platform/display/display.h"
#include "platform/win/core/termination_signals.h"

namespace kelvo::win {

display::Display* Screen();

// The core's start and stop; the predefined classes are registered by the caller.
void StartCore(display::Display& screen, TerminationSignals* signals);
void StopCore();

}  // namespace kelvo::win
