// A profile file's bytes on Windows.
#include "platform/profile/whole_file.h"

#include <windows.h>

#include "platform/profile/system_error_win32.h"
#include "platform/profile/wide_text_win32.h"

namespace kelvo::profile {
namespace {

// Far beyond any real profile file; past it a file is taken for something else.
constexpr ULONGLONG kLargestFile = ULONGLONG{256} << 20;

}  // namespace

// The attributes come first, so that a missing file is told from an unreadable one before anything
// is opened. Once the handle is open, all outcomes run down to the one CloseHandle.
WholeFile ReadWholeFile(const Folder& folder, const std::string& name) {
  const std::string path = folder.PathOf(name);
  WholeFile file;
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    // A missing folder counts as a missing file: exists stays false and failure stays empty.
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
      file.exists = true;
      file.failure = LastErrorText();
    }
    return file;
  }
  file.exists = true;
  // Without this test the open below would fail on a folder with a mere access error.
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    file.failure = "is a folder";
    return file;
  }
  // Sharing in all three ways lets other programs write, rename or delete the file while it is
  // read here.
  const HANDLE handle = CreateFileW(Wide(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    file.failure = LastErrorText();
    return file;
  }
  LARGE_INTEGER size{};
  if (GetFileType(handle) != FILE_TYPE_DISK) {
    file.failure = "not a regular file";
  } else if (!GetFileSizeEx(handle, &size)) {
    file.failure = LastErrorText();
  } else if (static_cast<ULONGLONG>(size.QuadPart) > kLargestFile) {
    file.failure = "file too large";
  } else {
    file.text.resize(static_cast<std::size_t>(size.QuadPart));
    std::size_t have = 0;
    // ReadFile may deliver less than was asked, so each turn goes on at have. The remaining count
    // fits a DWORD, since the size is at most 268435456.
    while (have < file.text.size()) {
      DWORD got = 0;
      if (!ReadFile(handle, file.text.data() + have, static_cast<DWORD>(file.text.size() - have),
                    &got, nullptr)) {
        file.failure = LastErrorText();
        break;
      }
      if (got == 0) break;  // shorter than it was a moment ago
      have += got;
    }
    // Cuts off the zero bytes that resize put beyond what was read. After a read error the part
    // already read stays, with failure set.
    file.text.resize(have);
  }
  CloseHandle(handle);
  return file;
}

}  // namespace kelvo::profile
