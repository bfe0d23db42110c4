/*
 * Judges a file or folder by its owner, its mode bits and the members of its group. RefuseForeign
 * asks about the owner first, so another user's file is refused for that reason whatever its mode.
 */
#include "platform/profile/ownership.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace kelvo::profile {
namespace {

// The group of that id is the user's primary group, bears the user's name and has no other member.
bool IsPrivateGroup(gid_t gid) {
  const passwd* user = getpwuid(geteuid());
  // A failed lookup counts as not private, so group write access then counts as others' access.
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

bool OwnedByUserOrRoot(const struct stat& info) {
  return info.st_uid == geteuid() || info.st_uid == 0;
}

std::string RefuseForeign(const struct stat& info, const std::string& path, Place place) {
  if (!OwnedByUserOrRoot(info)) return path + " belongs to another user";
  // Mode 1777, as /tmp commonly has, passes on the way but not as Holding.
  const bool othersMayOnlyAdd = place == Place::OnTheWay && (info.st_mode & S_ISVTX);
  if (OthersMayWrite(info) && !othersMayOnlyAdd) return "others may write to " + path;
  return {};
}

}  // namespace kelvo::profile
