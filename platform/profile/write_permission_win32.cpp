// On Windows a file's own write permission is its read-only attribute.
#include "platform/profile/write_permission.h"

#include <windows.h>

#include "platform/profile/system_error_win32.h"
#include "platform/profile/wide_text_win32.h"

namespace kelvo::profile {

std::string RefuseReadOnly(const Folder& folder, const std::string& name) {
  const DWORD attributes = GetFileAttributesW(Wide(folder.PathOf(name)).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return LastErrorText();
  return attributes & FILE_ATTRIBUTE_READONLY ? "the file is read-only" : "";
}

}  // namespace kelvo::profile
