/*
 * Tells whether a file may be changed, first by its permission bits and then by the system's
 * access check; the answer is the reason against it, so a missing file gives its error text.
 */
#include "platform/profile/write_permission.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kelvo::profile {

std::string RefuseReadOnly(const Folder& folder, const std::string& name) {
  struct stat info {};
  if (fstatat(folder.Descriptor(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
    return std::strerror(errno);
  // Mode 0444 ends here even for root, whom the access check would let through.
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return std::strerror(EACCES);
  // AT_EACCESS checks the effective user and group, as a real open would.
  return faccessat(folder.Descriptor(), name.c_str(), W_OK, AT_EACCESS) == 0 ? std::string()
                                                                             : std::strerror(errno);
}

}  // namespace kelvo::profile
