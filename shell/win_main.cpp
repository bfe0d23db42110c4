/*
 * Builds the application, whose constructor picks the mode, runs it and returns its status as a
 * signed 16-bit value.
 */
#include <cstdint>

#include "shell/dot_time_app.h"
#include "timedisplay/dot_time_window.h"

int WinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow) {
  TDotTimeApp app(dottime::kSaverWindowName, instance, prevInstance, cmdLine, cmdShow);
  app.Run();
  return static_cast<std::int16_t>(app.Status);
}
