// The profile folder on Windows: made when a save needs it, and refused when a link or junction (a
// reparse point) stands in its place, which would lead the save into a folder of another's choice.
// The folder lies in the user's own application data, whose access the system's lists keep to
// the user; links to the file itself are followed by the system's calls.
#include "platform/profile/opened_profile.h"

#include <windows.h>

#include "platform/profile/system_error_win32.h"
#include "platform/profile/wide_text_win32.h"

namespace kelvo::profile {
namespace {

// Creates the folder and any missing parent; returns why it failed, or an empty string.
std::string MakeFolder(const std::string& folder) {
  for (std::size_t slash = folder.find_first_of("\\/", 3);;
       slash = folder.find_first_of("\\/", slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (!CreateDirectoryW(Wide(part).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
      return LastErrorText();
    if (slash == std::string::npos) return {};
  }
}

}  // namespace

OpenedProfile OpenProfile(const ProfileLocation& where, bool makeFolder) {
  OpenedProfile profile;
  if (makeFolder) profile.failure = MakeFolder(where.folder);
  if (!profile.failure.empty()) return profile;
  const DWORD attributes = GetFileAttributesW(Wide(where.folder).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
      profile.missing = true;
    else
      profile.failure = LastErrorText();
    return profile;
  }
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    profile.refusal = where.folder + " is a link to another folder";
    return profile;
  }
  profile.folder = Folder(where.folder);
  profile.fileFolder = Folder(where.folder);
  profile.fileName = where.path.substr(where.folder.size() + 1);
  return profile;
}

}  // namespace kelvo::profile
