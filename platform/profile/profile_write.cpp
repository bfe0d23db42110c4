#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/profile/file_lock.h"
#include "platform/profile/file_replace.h"
#include "platform/profile/ini_edit.h"
#include "platform/profile/profile_folder.h"
#include "platform/profile/whole_file.h"
#include "platform/profile/winprofile.h"

namespace {

using namespace kelvo::profile;

BOOL Fail(const std::string& file, const std::string& reason) {
  std::fprintf(stderr, "kelvo: cannot write %s: %s\n", file.c_str(), reason.c_str());
  return FALSE;
}

std::optional<std::string_view> Text(LPCSTR s) {
  return s ? std::optional<std::string_view>(s) : std::nullopt;
}

}  // namespace

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
  const ProfileLocation where = LocateProfile(fileName);
  if (!where.failure.empty()) return Fail(fileName ? fileName : "(no file name)", where.failure);
  // All three null asks for cached writes to be flushed; nothing is cached.
  if (!section && !key && !value) return TRUE;
  if (!section) return Fail(where.path, "no section name");
  if (const char* refusal = RefuseIniTexts(section, Text(key), Text(value))) return Fail(where.path, refusal);

  if (const std::string failure = MakeFolder(where.folder); !failure.empty()) return Fail(where.path, failure);
  const FileLock lock(where.folder + "/." + fileName + ".lock");
  if (!lock.Failure().empty()) return Fail(where.path, lock.Failure());

  const std::string target = FileBehindLinks(where.path);
  const WholeFile file = ReadWholeFile(target);
  if (!file.failure.empty()) return Fail(where.path, file.failure);
  const std::string text = EditIniText(file.text, section, Text(key), Text(value));
  if (text == file.text) return TRUE;  // nothing changes, and a missing file stays missing
  const auto mode = file.exists ? std::optional<mode_t>(file.mode) : std::nullopt;
  if (const std::string failure = ReplaceFile(target, text, mode); !failure.empty()) return Fail(where.path, failure);
  return TRUE;
}
