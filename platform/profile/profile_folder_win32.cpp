// Profile files on Windows live in the user's application data, %APPDATA%\Kelvo: the Windows
// folder, where CONTROL.INI once was, is not the user's to write.
#include "platform/profile/profile_folder.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace kelvo::profile {
namespace {

constexpr std::string_view kAppFolder = "Kelvo";

// Only a full path with its drive or server counts.
bool IsAbsolute(const char* path) {
  return path && ((std::strlen(path) > 2 && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) ||
                  (path[0] == '\\' && path[1] == '\\'));
}

}  // namespace

ProfileLocation LocateProfile(const char* fileName) {
  const char* appData = std::getenv("APPDATA");
  return LocateUnder(IsAbsolute(appData) ? appData : "", kAppFolder, '\\', fileName,
                     "no application data folder (APPDATA is not a full path)");
}

}  // namespace kelvo::profile
