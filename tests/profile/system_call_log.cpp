// The wrapped calls: each logs its kind and then makes the real call.
#include "tests/profile/system_call_log.h"

#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
// With --wrap the linker sends the program's calls of write to __wrap_write and binds __real_write
// to the original, so these need no definition here.
ssize_t __real_write(int fd, const void* data, size_t size);
int __real_fsync(int fd);
int __real_rename(const char* from, const char* to);
int __real_renameat(int fromFolder, const char* from, int toFolder, const char* to);
}

namespace kelvo::testing {
namespace {

bool logging = false;
std::vector<std::string> calls;

// Asks the open descriptor itself, so no path is needed; "unknown" means that fstat failed, as it
// does on a closed descriptor.
std::string KindOf(int fd) {
  struct stat info {};
  if (fstat(fd, &info) != 0) return "unknown";
  return S_ISDIR(info.st_mode) ? "folder" : S_ISREG(info.st_mode) ? "file" : "other";
}

void Log(const std::string& call) {
  if (logging) calls.push_back(call);
}

}  // namespace

void StartLogging() {
  calls.clear();
  logging = true;
}

// Returns a copy; the log itself stays until the next StartLogging clears it.
std::vector<std::string> StopLogging() {
  logging = false;
  return calls;
}

}  // namespace kelvo::testing

extern "C" {

// The entry is made before the real call, so a call that fails is logged too.
ssize_t __wrap_write(int fd, const void* data, size_t size) {
  kelvo::testing::Log("write " + kelvo::testing::KindOf(fd));
  return __real_write(fd, data, size);
}

int __wrap_fsync(int fd) {
  kelvo::testing::Log("fsync " + kelvo::testing::KindOf(fd));
  return __real_fsync(fd);
}

int __wrap_rename(const char* from, const char* to) {
  kelvo::testing::Log("rename");
  return __real_rename(from, to);
}

// Logged just like rename, so the expected log is the same whichever of the two is called.
int __wrap_renameat(int fromFolder, const char* from, int toFolder, const char* to) {
  kelvo::testing::Log("rename");
  return __real_renameat(fromFolder, from, toFolder, to);
}
}
