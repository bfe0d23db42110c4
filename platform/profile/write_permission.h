// Whether the user may change a profile file that exists.
#pragma once

#include <string>

namespace kelvo::profile {

// Why the file must not be written, or empty when it may: its own write permission counts,
// though replacing it would not need it.
std::string RefuseReadOnly(const std::string& file);

}  // namespace kelvo::profile
