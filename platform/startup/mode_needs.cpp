/*
 * Turns the first two characters of the command line into the request made of the display.
 */
#include "platform/startup/mode_needs.h"

namespace kelvo::startup {

ModeNeeds NeedsOf(std::string_view commandLine) {
  // The length is tested first, so an empty line or a lone "/" means the saver.
  const bool settings = commandLine.size() >= 2 &&
                        (commandLine[0] == '/' || commandLine[0] == '-') && commandLine[1] == 'c';
  return {{settings ? 1 : 0, !settings, settings, {}}};
}

}  // namespace kelvo::startup
