/*
 * Walks to the profile folder, then finds the file in it, following links by hand one step at a
 * time. OpenProfile fills in the folder first, since FindFile starts from a duplicate of it and
 * leaves the original in the result. Each step looks up a name relative to an open folder, and the
 * first refusal or failure ends the search. Callers must look at missing, refusal and failure
 * before they use the folders.
 */
#include "platform/profile/opened_profile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/profile/folder_walk.h"
#include "platform/profile/ownership.h"

namespace kelvo::profile {
namespace {

// Forty links are followed and the forty-first fails with ELOOP, so links that lead back to each
// other end too.
constexpr int kMostLinks = 40;

// Follows links in the file's place to the file itself, checking each on the way.
void FindFile(OpenedProfile& profile, const std::string& shownPath, std::string name) {
  Folder folder = Duplicate(profile.folder);
  for (int links = 0;; ++links) {
    struct stat info {};
    if (fstatat(folder.Descriptor(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) profile.failure = std::strerror(errno);
      break;  // a missing file is made by the save
    }
    if (!S_ISLNK(info.st_mode)) {
      if (links > 0 && !OwnedByUserOrRoot(info))
        profile.refusal = shownPath + " leads to a file of another user";
      else
        profile.refusal = RefuseForeign(info, shownPath, Place::Holding);
      break;
    }
    if (!OwnedByUserOrRoot(info)) {
      profile.refusal = (links == 0 ? shownPath : folder.PathOf(name)) + " belongs to another user";
      break;
    }
    if (links == kMostLinks) {
      profile.failure = std::strerror(ELOOP);
      break;
    }
    const std::string target = ReadLink(folder, name);
    if (target.empty()) {
      profile.failure = std::strerror(errno);
      break;
    }
    const std::size_t slash = target.rfind('/');
    // For "../shared/a.ini" the slash is at 9, so "../shared" is walked and "a.ini" is the name;
    // with no slash, npos + 1 wraps to 0.
    name = target.substr(slash + 1);  // all of it when there is no slash
    if (slash != std::string::npos) {
      WalkedFolder walked = WalkToFolder(folder, slash == 0 ? "/" : target.substr(0, slash), false);
      profile.refusal = walked.refusal;
      profile.failure = walked.missing ? std::strerror(ENOENT) : walked.failure;
      if (!profile.refusal.empty() || !profile.failure.empty()) break;
      // A relative target of the next link starts from here, not from the profile folder.
      folder = std::move(walked.folder);
    }
  }
  profile.fileFolder = std::move(folder);
  profile.fileName = std::move(name);
}

}  // namespace

OpenedProfile OpenProfile(const ProfileLocation& where, bool makeFolder) {
  OpenedProfile profile;
  WalkedFolder walked = WalkToFolder(where.folder, makeFolder);
  profile.missing = walked.missing;
  profile.refusal = std::move(walked.refusal);
  profile.failure = std::move(walked.failure);
  if (profile.missing || !profile.refusal.empty() || !profile.failure.empty()) return profile;
  profile.folder = std::move(walked.folder);
  FindFile(profile, where.path, where.path.substr(where.folder.size() + 1));
  return profile;
}

}  // namespace kelvo::profile
