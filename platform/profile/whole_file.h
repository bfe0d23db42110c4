// A profile file's bytes as they are on disk.
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/profile/folder.h"

namespace kelvo::profile {

struct WholeFile {
  bool exists = false;
  std::string text;
  mode_t mode = 0;      // permission bits
  std::string failure;  // why an existing file could not be read, or empty
};

// The file `name` in `folder`. A missing file is no failure; a folder, a device, a pipe, a link or
// an oversized file is.
WholeFile ReadWholeFile(const Folder& folder, const std::string& name);

}  // namespace kelvo::profile
