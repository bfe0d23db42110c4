// Whether a configuration folder or file is the user's own, as ssh asks of ~/.ssh.
#pragma once

#include <sys/stat.h>

#include <string>

namespace kelvo::profile {

enum class Place {
  OnTheWay,  // a folder above the profile folder: others may add to it, if not rename in it
  Holding,   // the profile folder, the folder behind a link to the file, or the file itself
};

// Why what `info` describes (reached by `path`) must not be used, or empty when it may: it
// belongs to another user (root aside), or others may write to it; on the way, a folder that
// others may write to counts only without the sticky bit. A group that is the user's own private
// group does not count as others.
std::string RefuseForeign(const struct stat& info, const std::string& path, Place place);

bool OwnedByUserOrRoot(const struct stat& info);

}  // namespace kelvo::profile
