#include "platform/profile/ownership.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kelvo::profile {
namespace {

bool OwnedByUserOrRoot(const struct stat& info) { return info.st_uid == geteuid() || info.st_uid == 0; }

// The group of that id is the user's primary group, bears the user's name and has no other member.
bool IsPrivateGroup(gid_t gid) {
  const passwd* user = getpwuid(geteuid());
  if (!user || user->pw_gid != gid) return false;
  const std::string name = user->pw_name;
  const group* g = getgrgid(gid);
  if (!g || name != g->gr_name) return false;
  for (char** member = g->gr_mem; *member; ++member)
    if (name != *member) return false;
  return true;
}

bool OthersMayWrite(const struct stat& info) {
  if (info.st_mode & S_IWOTH) return true;
  return (info.st_mode & S_IWGRP) && !IsPrivateGroup(info.st_gid);
}

}  // namespace

std::string RefuseForeign(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return errno == ENOENT ? std::string() : std::strerror(errno);
  if (!OwnedByUserOrRoot(info)) return path + " belongs to another user";
  if (S_ISLNK(info.st_mode)) {
    // A link's own bits say nothing; what it leads to must pass too.
    if (stat(path.c_str(), &info) != 0) return errno == ENOENT ? std::string() : std::strerror(errno);
    if (!OwnedByUserOrRoot(info)) return path + " leads to a file of another user";
  }
  if (OthersMayWrite(info)) return "others may write to " + path;
  return {};
}

std::string RefuseForeignProfile(const std::string& folder, const std::string& file) {
  const std::string refusal = RefuseForeign(folder);
  return refusal.empty() ? RefuseForeign(file) : refusal;
}

}  // namespace kelvo::profile
