// Whether the user may change a profile file that exists.
#pragma once

#include <string>

#include "platform/profile/folder.h"

namespace kelvo::profile {

// Why the file `name` in `folder` must not be written, or empty when it may: its own write
// permission counts, though replacing it would not need it, and a file without any write
// permission bit is read-only for the superuser too.
std::string RefuseReadOnly(const Folder& folder, const std::string& name);

}  // namespace kelvo::profile
