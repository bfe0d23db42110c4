#include "platform/profile/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace kelvo::profile {
namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask
constexpr int kNameAttempts = 100;
constexpr std::string_view kSuffixLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kSuffixLength = 8;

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

// The folder opened for reading: its O_PATH descriptor can neither be flushed nor listed.
int OpenToRead(const Folder& folder) {
  return openat(folder.Descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

std::string FlushFolder(const Folder& folder) {
  const int fd = OpenToRead(folder);
  if (fd < 0) return Failure();
  std::string failure = fsync(fd) == 0 ? std::string() : Failure();
  close(fd);
  return failure;
}

// The name of a temporary file for `name`, before its suffix.
std::string TemporaryStem(const std::string& name) { return "." + name + "."; }

bool IsTemporaryOf(std::string_view entry, const std::string& stem) {
  if (entry.size() != stem.size() + kSuffixLength || !entry.starts_with(stem)) return false;
  entry.remove_prefix(stem.size());
  return std::all_of(entry.begin(), entry.end(),
                     [](char c) { return kSuffixLetters.find(c) != std::string_view::npos; });
}

// The temporary files of earlier saves of `name` that ended before their rename: the user's own
// plain files of that name pattern. Nothing else is touched.
void RemoveStaleTemporaries(const Folder& folder, const std::string& name) {
  const int fd = OpenToRead(folder);
  if (fd < 0) return;
  DIR* listing = fdopendir(fd);
  if (!listing) {
    close(fd);
    return;
  }
  const std::string stem = TemporaryStem(name);
  while (const dirent* entry = readdir(listing)) {
    if (!IsTemporaryOf(entry->d_name, stem)) continue;
    struct stat info {};
    if (fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
        info.st_uid == geteuid())
      unlinkat(fd, entry->d_name, 0);
  }
  closedir(listing);
}

// Empty when the kernel gives no random bytes.
std::string RandomSuffix() {
  unsigned char bytes[kSuffixLength];
  if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != sizeof bytes) return {};
  std::string suffix;
  for (const unsigned char b : bytes) suffix += kSuffixLetters[b % kSuffixLetters.size()];
  return suffix;
}

// A new file under a name that nothing stood at: whatever is there already, a link included, is
// neither followed nor touched. -1 with errno set when none could be made.
int CreateTemporary(const Folder& folder, const std::string& stem, std::string& name) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string suffix = RandomSuffix();
    if (suffix.empty()) return -1;
    name = stem + suffix;
    const int fd = openat(folder.Descriptor(), name.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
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

std::string ReplaceFile(const Folder& folder, const std::string& name, std::string_view text,
                        std::optional<mode_t> mode) {
  RemoveStaleTemporaries(folder, name);
  std::string temporary;
  const int fd = CreateTemporary(folder, TemporaryStem(name), temporary);
  if (fd < 0) return Failure();
  std::string failure = FillTemporary(fd, text, mode);
  if (failure.empty() &&
      renameat(folder.Descriptor(), temporary.c_str(), folder.Descriptor(), name.c_str()) != 0)
    failure = Failure();
  if (!failure.empty()) {
    unlinkat(folder.Descriptor(), temporary.c_str(), 0);  // this run's own file
    return failure;
  }
  return FlushFolder(folder);
}

}  // namespace kelvo::profile
