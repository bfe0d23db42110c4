/*
 * Answers a command line that consists of --help or --version alone by printing to standard
 * output, and tells the caller whether it did, so that the program can stop there.
 */
#include "platform/startup/command_line_info.h"

#include <cstdio>
#include <string_view>

namespace {

// Printed by fputs, which adds no line end, so the text brings its own.
constexpr const char* kUsage = R"(Usage: kelvo [SWITCH]
A turning, tilted dot-matrix clock screen saver.

  kelvo              the saver: full screen, cursor hidden, ends at the first key,
                     mouse click or mouse movement
  kelvo /c           the settings dialog ("-c" too)
  kelvo -root        the saver under a screen-saver daemon, in the window that
                     XSCREENSAVER_WINDOW names
  kelvo --help       this text
  kelvo --version    the version

The first two characters choose the mode: "/c" or "-c" opens the settings,
anything else starts the saver.

Settings: $XDG_CONFIG_HOME/kelvo/CONTROL.INI (~/.config/kelvo/ when unset),
section [Screen Saver.Kelvo].

For xscreensaver, add this line to the programs: list in ~/.xscreensaver:
  kelvo -root
)";

}  // namespace

namespace kelvo::startup {

bool AnswerInformationRequest(int argc, const char* const* argv) {
  // argc counts the program's name too: "kelvo --help" has 2, while "kelvo --help /c" has 3 and is
  // left to the program.
  if (argc != 2) return false;
  const std::string_view argument = argv[1];
  if (argument == "--help")
    std::fputs(kUsage, stdout);
  else if (argument == "--version")
    std::puts("kelvo " KELVO_VERSION);
  else
    return false;
  return true;
}

}  // namespace kelvo::startup
