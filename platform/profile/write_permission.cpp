#include "platform/profile/write_permission.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kelvo::profile {

std::string RefuseReadOnly(const std::string& file) {
  return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0 ? std::string() : std::strerror(errno);
}

}  // namespace kelvo::profile
