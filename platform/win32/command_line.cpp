/*
 * Picks out the program's arguments and reads a decimal window number from them. Both public
 * readers share one parser and differ only in the letters they accept; zero stands for every kind
 * of mismatch.
 */
#include "platform/win32/command_line.h"

namespace kelvo::win32 {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The window number after "/x" or "-x", x one of the letters, and a colon or blanks.
unsigned long long WindowAfterSwitch(std::string_view arguments, std::string_view letters) {
  if (arguments.size() < 2 || (arguments[0] != '/' && arguments[0] != '-') ||
      letters.find(arguments[1]) == std::string_view::npos)
    return 0;
  // Blanks and colons may mix in any number, so "/p : 12" gives 12 as "/p:12" does.
  std::size_t at = 2;
  while (at < arguments.size() && (IsBlank(arguments[at]) || arguments[at] == ':')) ++at;
  unsigned long long window = 0;
  for (; at < arguments.size() && arguments[at] >= '0' && arguments[at] <= '9'; ++at) {
    window = window * 10 + static_cast<unsigned>(arguments[at] - '0');
    // Checking after each digit keeps the 64-bit sum from wrapping, however long the number is.
    if (window > 0xFFFFFFFFull) return 0;  // window handles are 32-bit numbers
  }
  return window;
}

}  // namespace

std::string_view ArgumentsOf(std::string_view commandLine) {
  std::size_t at = 0;
  if (!commandLine.empty() && commandLine[0] == '"') {
    const std::size_t close = commandLine.find('"', 1);
    // A quoted name may contain blanks, so only the closing quote ends it; without one, the whole
    // line counts as the name and the arguments are empty.
    at = close == std::string_view::npos ? commandLine.size() : close + 1;
  } else {
    while (at < commandLine.size() && !IsBlank(commandLine[at])) ++at;
  }
  while (at < commandLine.size() && IsBlank(commandLine[at])) ++at;
  return commandLine.substr(at);
}

unsigned long long PreviewWindowOf(std::string_view arguments) {
  return WindowAfterSwitch(arguments, "pP");
}

unsigned long long ConfigureOwnerOf(std::string_view arguments) {
  return WindowAfterSwitch(arguments, "c");
}

}  // namespace kelvo::win32
