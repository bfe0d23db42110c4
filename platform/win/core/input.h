// The display's events as messages. The state of the display's loss belongs to input.cpp.
#pragma once

#include "platform/win/core/queue.h"

namespace kelvo::win {

// Turns the display's pending input into messages.
void PumpDisplayEvents();
// Gives a queued input message its window and, for the mouse, its client coordinates; false
// when no window takes it.
bool RouteInput(const QueuedMessage& queued, MSG& msg);
// The display is gone and what its loss brought has been taken: nothing more can arrive.
bool InputEnded();
void ForgetDisplayLoss();

}  // namespace kelvo::win
