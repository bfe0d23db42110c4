#include "platform/profile/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace kelvo::profile {
namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask

std::string Failure() { return std::strerror(errno); }

std::string WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t put = write(fd, text.data(), text.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return Failure();
    }
    text.remove_prefix(static_cast<std::size_t>(put));
  }
  return {};
}

std::string FlushFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Failure();
  std::string failure = fsync(fd) == 0 ? std::string() : Failure();
  close(fd);
  return failure;
}

// Fills the temporary file; it stays behind only when this fails.
std::string FillTemporary(const std::string& temporary, std::string_view text, std::optional<mode_t> mode) {
  // A leftover can only come from a writer that died holding the lock.
  unlink(temporary.c_str());
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
  if (fd < 0) return Failure();
  std::string failure = WriteAll(fd, text);
  if (failure.empty() && mode && fchmod(fd, *mode) != 0) failure = Failure();
  if (failure.empty() && fsync(fd) != 0) failure = Failure();
  if (close(fd) != 0 && failure.empty()) failure = Failure();
  return failure;
}

}  // namespace

std::string FileBehindLinks(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  const std::unique_ptr<char, decltype(&std::free)> target(realpath(path.c_str(), nullptr), &std::free);
  return target ? std::string(target.get()) : path;
}

std::string ReplaceFile(const std::string& path, std::string_view text, std::optional<mode_t> mode) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  const std::string temporary = path.substr(0, slash + 1) + "." + path.substr(slash + 1) + ".tmp";

  std::string failure = FillTemporary(temporary, text, mode);
  if (failure.empty() && rename(temporary.c_str(), path.c_str()) != 0) failure = Failure();
  if (!failure.empty()) {
    unlink(temporary.c_str());
    return failure;
  }
  return FlushFolder(folder);
}

}  // namespace kelvo::profile
