// Profile files on Windows live in the user's roaming application data, as the system names it,
// in its folder Kelvo: the Windows folder, where CONTROL.INI once was, is not the user's to write.
#include "platform/profile/profile_folder.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <string_view>

#include "platform/profile/wide_text_win32.h"

namespace kelvo::profile {
namespace {

constexpr std::string_view kAppFolder = "Kelvo";

std::string RoamingAppData() {
  PWSTR path = nullptr;
  std::string folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &path)))
    folder = Utf8(path);
  CoTaskMemFree(path);
  return folder;
}

}  // namespace

ProfileLocation LocateProfile(const char* fileName) {
  return LocateUnder(RoamingAppData(), kAppFolder, '\\', fileName,
                     "the system names no application data folder");
}

}  // namespace kelvo::profile
