// The lock between writers on Windows: an exclusive byte-range lock on the lock file, tried again
// until the patience runs out, held by an open handle that the C runtime's descriptor owns.
#include "platform/profile/file_lock.h"

#include <io.h>
#include <windows.h>

#include <fcntl.h>

#include "platform/profile/system_error_win32.h"
#include "platform/profile/wide_text_win32.h"

namespace kelvo::profile {
namespace {

constexpr DWORD kRetryMilliseconds = 10;

}  // namespace

FileLock::FileLock(const Folder& folder, const std::string& name,
                   std::chrono::milliseconds patience) {
  const HANDLE file = CreateFileW(Wide(folder.PathOf(name)).c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    failure_ = LastErrorText();
    return;
  }
  const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(patience.count());
  for (;;) {
    OVERLAPPED whole{};
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD,
                   &whole))
      break;
    if (GetLastError() != ERROR_LOCK_VIOLATION) {
      failure_ = LastErrorText();
      CloseHandle(file);
      return;
    }
    if (GetTickCount64() >= deadline) {
      outcome_ = LockOutcome::TimedOut;
      failure_ = "another program keeps it locked";
      CloseHandle(file);
      return;
    }
    Sleep(kRetryMilliseconds);
  }
  fd_ = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDWR);
  if (fd_ < 0) {
    failure_ = "no descriptor for the lock file";
    CloseHandle(file);
    return;
  }
  outcome_ = LockOutcome::Held;
}

FileLock::~FileLock() {
  if (fd_ >= 0) _close(fd_);  // closing the handle releases the lock
}

}  // namespace kelvo::profile
