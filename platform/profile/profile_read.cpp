/*
 * Answers the two profile reads by locating, opening and decoding the file anew on each call. Both
 * go through ReadValue, which gives no value when a step fails, so that the caller's default takes
 * over. Only a refusal is reported here, on stderr, and a read does not ask for a missing folder
 * to be made.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <string>

#include "platform/crt/crt.h"
#include "platform/profile/ini_search.h"
#include "platform/profile/opened_profile.h"
#include "platform/profile/profile_folder.h"
#include "platform/profile/text_encoding.h"
#include "platform/profile/whole_file.h"
#include "platform/profile/winprofile.h"

namespace {

using namespace kelvo;
using namespace kelvo::profile;

// Says once per file and run of the program why nothing is read from it.
void SayRefused(const std::string& file, const std::string& refusal) {
  static std::set<std::string> said;
  if (said.insert(file).second)
    std::fprintf(stderr, "kelvo: ignoring %s: %s\n", file.c_str(), refusal.c_str());
}

// A file that cannot be read, or must not be, reads as a missing one: callers fall back on their
// defaults.
std::optional<std::string> ReadValue(LPCSTR section, LPCSTR key, LPCSTR fileName) {
  if (!section || !key) return std::nullopt;
  const ProfileLocation where = LocateProfile(fileName);
  if (!where.failure.empty()) return std::nullopt;
  const OpenedProfile profile = OpenProfile(where, false);
  if (!profile.refusal.empty()) SayRefused(where.path, profile.refusal);
  if (profile.missing || !profile.refusal.empty() || !profile.failure.empty()) return std::nullopt;
  const WholeFile file = ReadWholeFile(profile.fileFolder, profile.fileName);
  if (!file.failure.empty()) return std::nullopt;
  const ProfileText text = DecodeProfileText(file.text);
  const auto value = FindIniValue(text.text, TrimBlanks(section), TrimBlanks(key));
  if (!value) return std::nullopt;
  // A copy, because the view points into the decoded text, which ends with this call.
  return std::string(*value);
}

}  // namespace

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName) {
  const auto value = ReadValue(section, key, fileName);
  // The result is the low 16 bits, for the default too: -1 comes back as 65535 and 70000 as 4464.
  return LOWORD(static_cast<DWORD>(value ? crt::atol(value->c_str()) : defaultValue));
}

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
                            LPCSTR fileName) {
  if (!buffer || size <= 0) return 0;
  const auto value = ReadValue(section, key, fileName);
  // A key that is there with an empty value gives an empty string, not the default.
  const char* text = value ? value->c_str() : defaultValue ? defaultValue : "";
  // One byte is kept for the terminating zero: size 5 takes "yell" from "yellow" and returns 4.
  const std::size_t length = std::min(std::strlen(text), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}
