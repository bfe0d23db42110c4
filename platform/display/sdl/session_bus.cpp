/*
 * Puts a session bus address into the environment before SDL's D-Bus client looks for one, as
 * libdbus may otherwise try to launch a bus. An address already set is kept.
 */
#include "platform/display/sdl/session_bus.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace kelvo::display::sdl {

namespace {

constexpr const char* kBusVariable = "DBUS_SESSION_BUS_ADDRESS";

// A bus address escapes every byte outside its few plain ones as %XX.
std::string AddressValue(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // Unsigned, so that a byte above 0x7F prints as two hex digits and not sign-extended.
    const auto u = static_cast<unsigned char>(c);
    const bool plain = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                       c == '-' || c == '_' || c == '/' || c == '.' || c == '\\' || c == '*';
    if (plain) {
      out += c;
    } else {
      // Room for the percent sign, two digits and the terminator: a space becomes %20.
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", u);
      out += escaped;
    }
  }
  return out;
}

}  // namespace

void FindSessionBusWithoutLaunching() {
  const char* named = std::getenv(kBusVariable);
  if (named && *named) return;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string folder =
      runtime && *runtime ? std::string(runtime) : "/run/user/" + std::to_string(getuid());
  // Overwrites, as the variable may be set but empty.
  setenv(kBusVariable, ("unix:path=" + AddressValue(folder + "/bus")).c_str(), 1);
}

}  // namespace kelvo::display::sdl
