/*
 * Picks the configuration folder from the environment and leaves the joining of paths and the
 * check of the file name to LocateUnder.
 */
#include "platform/profile/profile_folder.h"

#include <cstdlib>
#include <string_view>

namespace kelvo::profile {
namespace {

constexpr std::string_view kAppFolder = "kelvo";

// Relative values are ignored, as the XDG base-directory rules ask.
const char* AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? value : nullptr;
}

std::string ConfigFolder() {
  // An unset, empty or relative XDG_CONFIG_HOME falls through to HOME: with /home/u there, the
  // profile folder is /home/u/.config/kelvo.
  if (const char* xdg = AbsoluteVariable("XDG_CONFIG_HOME")) return xdg;
  if (const char* home = AbsoluteVariable("HOME")) return std::string(home) + "/.config";
  return {};
}

}  // namespace

ProfileLocation LocateProfile(const char* fileName) {
  return LocateUnder(
      ConfigFolder(), kAppFolder, '/', fileName,
      "no configuration folder (neither XDG_CONFIG_HOME nor HOME is an absolute path)");
}

}  // namespace kelvo::profile
