#include "platform/profile/file_replace.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace kelvo::profile {
namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask
constexpr int kNameAttempts = 100;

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

// Empty when the kernel gives no random bytes.
std::string RandomSuffix() {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char bytes[8];
  if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != sizeof bytes) return {};
  std::string suffix;
  for (const unsigned char b : bytes) suffix += kLetters[b % (sizeof kLetters - 1)];
  return suffix;
}

// A new file under a name that nothing stood at: whatever is there already, a link included, is
// neither followed nor touched. -1 with errno set when none could be made.
int CreateTemporary(const std::string& stem, std::string& name) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string suffix = RandomSuffix();
    if (suffix.empty()) return -1;
    name = stem + suffix;
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Past a file-size limit a write fails with EFBIG instead of the process being killed.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() { previous_ = std::signal(SIGXFSZ, SIG_IGN); }
  ~FileSizeSignalIgnored() { std::signal(SIGXFSZ, previous_); }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  void (*previous_)(int);
};

std::string FillTemporary(int fd, std::string_view text, std::optional<mode_t> mode) {
  const FileSizeSignalIgnored ignored;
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

  std::string temporary;
  const int fd = CreateTemporary(path.substr(0, slash + 1) + "." + path.substr(slash + 1) + ".", temporary);
  if (fd < 0) return Failure();
  std::string failure = FillTemporary(fd, text, mode);
  if (failure.empty() && rename(temporary.c_str(), path.c_str()) != 0) failure = Failure();
  if (!failure.empty()) {
    unlink(temporary.c_str());  // this run's own file
    return failure;
  }
  return FlushFolder(folder);
}

}  // namespace kelvo::profile
