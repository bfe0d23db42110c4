// The profile folder and its file, opened and checked once for a read or a save; every later step
// (lock, read, temporary file, rename, flush) goes through the folders opened here.
#pragma once

#include <string>

#include "platform/profile/folder.h"
#include "platform/profile/profile_folder.h"

namespace kelvo::profile {

struct OpenedProfile {
  Folder folder;         // the profile folder, which holds the lock
  Folder fileFolder;     // the folder of the file itself: the profile folder, or a link's target's
  std::string fileName;  // the file's name in fileFolder
  bool missing = false;  // the profile folder does not exist (and was not to be made)
  std::string refusal;   // why it must neither be read nor written, as ownership.h says
  std::string failure;   // why it could not be opened
};

// Opens the folder and finds the file of `where`; with `makeFolder`, a missing folder and its
// missing parents are made, mode 0700. On Linux each folder from "/" down is opened without
// following links and checked on what was opened: another user's folder, or one that others may
// write to (unless they may only add to it, as with the sticky bit, on the way to the profile
// folder), refuses the profile, and so does a file or a link in its place that is not the user's
// own. A link on the way that is the user's or root's is followed, and its target checked alike.
OpenedProfile OpenProfile(const ProfileLocation& where, bool makeFolder);

}  // namespace kelvo::profile
