#include "platform/startup/mode_needs.h"

namespace kelvo::startup {

ModeNeeds NeedsOf(std::string_view commandLine) {
  const bool settings = commandLine.size() >= 2 && (commandLine[0] == '/' || commandLine[0] == '-') &&
                        commandLine[1] == 'c';
  const int stopExitCode = settings ? 1 : 0;
  return {stopExitCode, {stopExitCode, !settings, settings, {}}};
}

}  // namespace kelvo::startup
