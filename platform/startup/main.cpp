// The program's start: answer --help and --version, fix the time zone's file, listen for
// termination signals, open the display backend that KELVO_DISPLAY names (sdl when it names
// none), start the window system on it, load the module and hand the command line to WinMain;
// after its clean-up a program that a signal asked to end dies of that signal.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/display/backends.h"
#include "platform/startup/command_line_info.h"
#include "platform/startup/mode_needs.h"
#include "platform/win/system.h"
#include "platform/win/windows.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// With TZ unset the C library looks at /etc/localtime again at every localtime, which the saver
// calls each frame; naming that same file has it read once.
void ReadTimeZoneOnce() {
  constexpr int kKeepTz = 0;
  setenv("TZ", ":/etc/localtime", kKeepTz);
}

}  // namespace

int main(int argc, char** argv) {
  if (kelvo::startup::AnswerInformationRequest(argc, argv)) return 0;
  // The command line as the system hands it over: the arguments after the program's name.
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  const kelvo::startup::ModeNeeds needs = kelvo::startup::NeedsOf(commandLine);
  ReadTimeZoneOnce();

  // First made and last gone: a signal during start or end is still a request.
  kelvo::win::TerminationSignals signals;
  std::string error;
  const char* backend = std::getenv("KELVO_DISPLAY");
  std::unique_ptr<kelvo::display::Display> screen =
      kelvo::display::OpenDisplay(backend ? backend : "", needs.display, error);
  if (!screen) {
    std::fprintf(stderr, "kelvo: cannot open the display: %s\n", error.c_str());
    return 2;
  }
  kelvo::win::StartSystem(*screen, &signals);
  const HINSTANCE instance = LoadModule(&ProgramModule);
  const int exitCode = WinMain(instance, nullptr, commandLine.data(), SW_SHOWNORMAL);
  kelvo::win::StopSystem();
  if (const int signal = signals.Received()) {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();  // a death by a signal skips the check at exit
#endif
    kelvo::win::DieOf(signal);
  }
  return exitCode;
}
