// The display's events and the termination signals as messages. The display's loss and the
// signals listened to belong to input.cpp.
#pragma once

#include "platform/win/core/queue.h"
#include "platform/win/core/termination_signals.h"

namespace kelvo::win {

// Turns the display's pending input into messages.
void PumpDisplayEvents();
// Gives a queued input message its window and, for the mouse, its client coordinates; false
// when no window takes it.
bool RouteInput(const QueuedMessage& queued, MSG& msg);
// The display is gone and what its loss brought has been taken: nothing more can arrive.
bool InputEnded();
void ForgetDisplayLoss();
// From now on the signals ask every top-level window to close, and wake the display's wait;
// null: no signals.
void ListenForTermination(TerminationSignals* signals);

}  // namespace kelvo::win
