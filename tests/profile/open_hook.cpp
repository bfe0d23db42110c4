/*
 * Stands in for open and openat through the linker's wrapping and can run a test's action just
 * ahead of the real call. BeforeOpenOf stores a name and an action for the whole process,
 * replacing what was stored before. Both wrappers read the optional mode, show their path to
 * Notice, then make the real call.
 */
#include "tests/profile/open_hook.h"

#include <fcntl.h>

#include <cstdarg>
#include <string_view>
#include <utility>

extern "C" {
int __real_open(const char* path, int flags, ...);
int __real_openat(int folder, const char* path, int flags, ...);
}

namespace kelvo::testing {
namespace {

std::string awaited;
std::function<void()> pending;

void Notice(std::string_view path) {
  if (!pending || !path.ends_with(awaited)) return;
  const std::size_t before = path.size() - awaited.size();
  // The name must be a whole last part: with "CONTROL.INI" awaited, "/x/CONTROL.INI" matches and
  // "/x/MYCONTROL.INI" does not.
  if (before > 0 && path[before - 1] != '/') return;
  // Cleared before it runs, so opens made by the action itself, even of the awaited name, do not
  // start it again.
  std::exchange(pending, nullptr)();
}

mode_t ModeOf(int flags, va_list arguments) {
  return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE
             ? static_cast<mode_t>(va_arg(arguments, int))
             : 0;
}

}  // namespace

void BeforeOpenOf(const std::string& name, std::function<void()> action) {
  awaited = name;
  pending = std::move(action);
}

}  // namespace kelvo::testing

extern "C" {

int __wrap_open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = kelvo::testing::ModeOf(flags, arguments);
  va_end(arguments);
  kelvo::testing::Notice(path);
  return __real_open(path, flags, mode);
}

int __wrap_openat(int folder, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = kelvo::testing::ModeOf(flags, arguments);
  va_end(arguments);
  kelvo::testing::Notice(path);
  return __real_openat(folder, path, flags, mode);
}
}
