#include "platform/profile/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace kelvo::profile {
namespace {

// Far beyond any real profile file; past it a file is taken for something else.
constexpr off_t kLargestFile = off_t{256} << 20;
constexpr std::size_t kChunk = std::size_t{64} << 10;

std::string ReadAll(int fd, std::string& text) {
  char chunk[kChunk];
  for (;;) {
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got == 0) return {};
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::strerror(errno);
    }
    text.append(chunk, static_cast<std::size_t>(got));
    if (static_cast<off_t>(text.size()) > kLargestFile) return std::strerror(EFBIG);
  }
}

}  // namespace

WholeFile ReadWholeFile(const Folder& folder, const std::string& name) {
  WholeFile file;
  // Non-blocking, so that a pipe standing where the file should be cannot stall the open.
  const int fd =
      openat(folder.Descriptor(), name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) {
      file.exists = true;
      file.failure = std::strerror(errno);
    }
    return file;
  }
  file.exists = true;
  struct stat info {};
  if (fstat(fd, &info) != 0)
    file.failure = std::strerror(errno);
  else if (S_ISDIR(info.st_mode))
    file.failure = std::strerror(EISDIR);
  else if (!S_ISREG(info.st_mode))
    file.failure = "not a regular file";
  else if (info.st_size > kLargestFile)
    file.failure = std::strerror(EFBIG);
  else {
    file.mode = info.st_mode & 07777;
    file.text.reserve(static_cast<std::size_t>(info.st_size));
    file.failure = ReadAll(fd, file.text);
  }
  close(fd);
  return file;
}

}  // namespace kelvo::profile
