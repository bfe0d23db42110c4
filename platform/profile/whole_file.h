// A profile file's bytes as they are on disk.
#pragma once

#include <sys/types.h>

#include <string>

namespace kelvo::profile {

struct WholeFile {
  bool exists = false;
  std::string text;
  mode_t mode = 0;      // permission bits
  std::string failure;  // why an existing file could not be read, or empty
};

// A missing file is no failure; a folder, a device, a pipe or an oversized file is.
WholeFile ReadWholeFile(const std::string& path);

}  // namespace kelvo::profile
