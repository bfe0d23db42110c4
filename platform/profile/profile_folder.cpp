#include "platform/profile/profile_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace kelvo::profile {
namespace {

constexpr std::string_view kAppFolder = "kelvo";
constexpr mode_t kFolderMode = 0700;  // configuration is the user's own

// Relative values are ignored, as the XDG base-directory rules ask.
const char* AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? value : nullptr;
}

std::string ConfigFolder() {
  if (const char* xdg = AbsoluteVariable("XDG_CONFIG_HOME")) return xdg;
  if (const char* home = AbsoluteVariable("HOME")) return std::string(home) + "/.config";
  return {};
}

}  // namespace

ProfileLocation LocateProfile(const char* fileName) {
  return LocateUnder(ConfigFolder(), kAppFolder, '/', fileName,
                     "no configuration folder (neither XDG_CONFIG_HOME nor HOME is an absolute path)");
}

std::string MakeFolder(const std::string& folder) {
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (mkdir(part.c_str(), kFolderMode) != 0 && errno != EEXIST) return std::strerror(errno);
    if (slash == std::string::npos) return {};
  }
}

}  // namespace kelvo::profile
