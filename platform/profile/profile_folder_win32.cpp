// Profile files on Windows live in the user's application data, %APPDATA%\Kelvo: the Windows
// folder, where CONTROL.INI once was, is not the user's to write.
#include "platform/profile/profile_folder.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/profile/system_error_win32.h"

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

std::string MakeFolder(const std::string& folder) {
  for (std::size_t slash = folder.find_first_of("\\/", 3);; slash = folder.find_first_of("\\/", slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (!CreateDirectoryA(part.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
      return LastErrorText();
    if (slash == std::string::npos) return {};
  }
}

}  // namespace kelvo::profile
