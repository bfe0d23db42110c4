#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <string>

#include "platform/crt/crt.h"
#include "platform/profile/ini_search.h"
#include "platform/profile/ownership.h"
#include "platform/profile/profile_folder.h"
#include "platform/profile/whole_file.h"
#include "platform/profile/winprofile.h"

namespace {

using namespace kelvo;
using namespace kelvo::profile;

// Says once per file and run of the program why nothing is read from it.
bool Refused(const std::string& file, const std::string& folder) {
  const std::string refusal = RefuseForeignProfile(folder, file);
  if (refusal.empty()) return false;
  static std::set<std::string> said;
  if (said.insert(file).second) std::fprintf(stderr, "kelvo: ignoring %s: %s\n", file.c_str(), refusal.c_str());
  return true;
}

// A file that cannot be read, or must not be, reads as a missing one: callers fall back on their
// defaults.
std::optional<std::string> ReadValue(LPCSTR section, LPCSTR key, LPCSTR fileName) {
  if (!section || !key) return std::nullopt;
  const ProfileLocation where = LocateProfile(fileName);
  if (!where.failure.empty() || Refused(where.path, where.folder)) return std::nullopt;
  const WholeFile file = ReadWholeFile(where.path);
  if (!file.failure.empty()) return std::nullopt;
  const auto value = FindIniValue(file.text, TrimBlanks(section), TrimBlanks(key));
  if (!value) return std::nullopt;
  return std::string(*value);
}

}  // namespace

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName) {
  const auto value = ReadValue(section, key, fileName);
  return LOWORD(static_cast<DWORD>(value ? crt::atol(value->c_str()) : defaultValue));
}

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
                            LPCSTR fileName) {
  if (!buffer || size <= 0) return 0;
  const auto value = ReadValue(section, key, fileName);
  const char* text = value ? value->c_str() : defaultValue ? defaultValue : "";
  const std::size_t length = std::min(std::strlen(text), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}
