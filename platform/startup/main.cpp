// The program's start: open the screen, load the module, hand the command line to WinMain.
#include <cstdio>
#include <string>

#include "platform/display/sdl/sdl_display.h"
#include "platform/win/system.h"
#include "platform/win/windows.h"

int main(int argc, char** argv) {
  // First made and last gone: a signal during start or end is still a request.
  kelvo::win::TerminationSignals signals;
  std::string error;
  std::unique_ptr<display::Display> screen = display::OpenSdlDisplay(error);
  if (!screen) {
    std::fprintf(stderr, "kelvo: cannot open the display: %s\n", error.c_str());
    return 2;
  }
  kelvo::win::StartSystem(*screen, &signals);
  const HINSTANCE instance = LoadModule(&ProgramModule);

  // The command line as the system hands it over: the arguments after the program's name.
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  const int exitCode = WinMain(instance, nullptr, commandLine.data(), SW_SHOWNORMAL);
  kelvo::win::StopSystem();
  return exitCode;
}
