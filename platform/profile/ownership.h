// Whether a configuration folder or file is the user's own, as ssh asks of ~/.ssh.
#pragma once

#include <string>

namespace kelvo::profile {

// Why `path` must not be read or written, or empty when it may: it, or a link standing in its
// place, belongs to another user (root aside), or others may write to it. A group that is the
// user's own private group does not count as others. A missing path is no reason.
std::string RefuseForeign(const std::string& path);

// The folder's reason, else the file's.
std::string RefuseForeignProfile(const std::string& folder, const std::string& file);

}  // namespace kelvo::profile
