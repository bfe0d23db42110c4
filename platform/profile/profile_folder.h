// Where profile files live: one folder of the user's configuration, holding plain file names only.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

namespace kelvo::profile {

struct ProfileLocation {
  std::string folder;   // $XDG_CONFIG_HOME/kelvo, else $HOME/.config/kelvo
  std::string path;     // the file in it
  std::string failure;  // why there is no such file, or empty
};

// A name with no folder or drive part that is not hidden, ".", or "..": no caller's text
// chooses a path outside the folder.
inline bool IsPlainFileName(const char* name) {
  return name && name[0] != '\0' && name[0] != '.' && !std::strpbrk(name, "/\\:");
}

// Refuses every name that is not plain.
ProfileLocation LocateProfile(const char* fileName);

// The file in the application's folder under `base`, joined with the system's separator; with no
// base (empty) the failure is `noBase`. Each system's LocateProfile says what its base is.
inline ProfileLocation LocateUnder(const std::string& base, std::string_view appFolder,
                                   char separator, const char* fileName, const char* noBase) {
  ProfileLocation where;
  if (!IsPlainFileName(fileName))
    where.failure = "not a plain file name";
  else if (base.empty())
    where.failure = noBase;
  else {
    where.folder = base + separator + std::string(appFolder);
    where.path = where.folder + separator + fileName;
  }
  return where;
}

}  // namespace kelvo::profile
