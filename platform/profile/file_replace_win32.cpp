// Replacing a profile file on Windows: a new file beside it, written through to the disk, moved
// over the old one in one step.
#include "platform/profile/file_replace.h"

#include <windows.h>
#undef ReplaceFile  // the name here is the profile service's, not the system's call

#include "platform/profile/system_error_win32.h"
#include "platform/profile/wide_text_win32.h"

namespace kelvo::profile {
namespace {

std::string FillTemporary(const std::string& temporary, std::string_view text) {
  const HANDLE file = CreateFileW(Wide(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastErrorText();
  std::string failure;
  while (failure.empty() && !text.empty()) {
    DWORD put = 0;
    const DWORD chunk = text.size() > (1u << 20) ? (1u << 20) : static_cast<DWORD>(text.size());
    if (!WriteFile(file, text.data(), chunk, &put, nullptr))
      failure = LastErrorText();
    else
      text.remove_prefix(put);
  }
  if (failure.empty() && !FlushFileBuffers(file)) failure = LastErrorText();
  CloseHandle(file);
  return failure;
}

}  // namespace

// The permission bits of the old file have no meaning here; the new file takes the folder's. The
// temporary file's one name is taken anew by each save, so a killed save leaves nothing for long.
std::string ReplaceFile(const Folder& folder, const std::string& name, std::string_view text,
                        std::optional<mode_t>) {
  const std::string path = folder.PathOf(name);
  const std::string temporary = folder.PathOf("." + name + ".tmp");
  std::string failure = FillTemporary(temporary, text);
  if (failure.empty() && !MoveFileExW(Wide(temporary).c_str(), Wide(path).c_str(),
                                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    failure = LastErrorText();
  if (!failure.empty()) DeleteFileW(Wide(temporary).c_str());
  return failure;
}

}  // namespace kelvo::profile
