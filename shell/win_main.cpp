#include <cstdint>

#include "shell/dot_time_app.h"

int WinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow) {
  TDotTimeApp app("ScreenSaver.OWLSample", instance, prevInstance, cmdLine, cmdShow);
  app.Run();
  return static_cast<std::int16_t>(app.Status);
}
