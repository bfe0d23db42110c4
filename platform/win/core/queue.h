// The message queue as the input fills it. The queue and a pending quit belong to
// message_queue.cpp.
#pragma once

#include "platform/win/winuser.h"

namespace kelvo::win {

// A message waiting in the queue. Keyboard and mouse messages find their window when they are
// taken, from the focus and the capture as they then are; they keep the modifier keys and
// buttons held when they were made, which GetKeyState reports once they are taken.
enum class InputRoute { None, Keyboard, Mouse };
struct QueuedMessage {
  MSG msg;
  InputRoute route = InputRoute::None;
  unsigned held = 0;   // display::Modifier bits
  HWND top = nullptr;  // the mouse's top-level window
  POINT at{};          // the mouse in that window's surface coordinates
};

// Queues a message made from input, with the modifiers held at that moment.
void PostKeyboardInput(UINT message, WPARAM wParam, LPARAM lParam, unsigned held);
void PostMouseInput(HWND top, POINT at, UINT message, WPARAM wParam, unsigned held);
bool QueueEmpty();
// The exit code of the last PostQuitMessage, whose WM_QUIT a loop may have taken already.
int QuitCode();
void ForgetQueue();

}  // namespace kelvo::win
