// Reaching a folder one step at a time from "/", each step opened by openat without following
// links and checked on the descriptor it gave (ownership.h), so that what was checked is what is
// used. A link on the way is followed only when it is the user's or root's, its target walked
// and checked alike.
#pragma once

#include <string>

#include "platform/profile/folder.h"

namespace kelvo::profile {

struct WalkedFolder {
  Folder folder;
  bool missing = false;  // a step does not exist (and was not to be made)
  std::string refusal;   // a step that is not the user's own
  std::string failure;   // why a step could not be taken
};

// The folder at `path`: absolute, or relative to `from`. The folder reached is checked as the one
// that holds the file (Place::Holding), those on the way as such. With `make`, missing folders are
// made, mode 0700.
WalkedFolder WalkToFolder(const Folder& from, const std::string& path, bool make);
WalkedFolder WalkToFolder(const std::string& absolutePath, bool make);

// A second descriptor of the same folder.
Folder Duplicate(const Folder& folder);

// The target of the link `name` in `folder`; empty with errno set when it cannot be read.
std::string ReadLink(const Folder& folder, const std::string& name);

}  // namespace kelvo::profile
