/*
 * Writes one value by reading the whole file, editing its text in memory and replacing the file.
 * The lock object is made before the read and lives past the replace; two programs that edited the
 * same old text would otherwise lose one change. Texts are checked before anything is opened, so a
 * refused text makes no folder. The state from CurrentRun carries over between writes and decides
 * which failures are printed, how long a lock is waited for and whether writing goes on.
 */
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/profile/file_lock.h"
#include "platform/profile/file_replace.h"
#include "platform/profile/ini_edit.h"
#include "platform/profile/opened_profile.h"
#include "platform/profile/profile_folder.h"
#include "platform/profile/text_encoding.h"
#include "platform/profile/whole_file.h"
#include "platform/profile/winprofile.h"
#include "platform/profile/write_permission.h"
#include "platform/profile/write_run_state.h"

namespace {

using namespace kelvo::profile;

// How long a write waits for another program that holds the file's lock.
constexpr std::chrono::milliseconds kLockPatience{2000};

// The first failure of an open run is printed and kept, which silences the later ones; with no run
// open a failure is not kept, so it silences nothing.
BOOL Fail(const std::string& file, const std::string& reason) {
  WriteRunState& run = CurrentRun();
  if (!run.firstFailure)
    std::fprintf(stderr, "kelvo: cannot write %s: %s\n", file.c_str(), reason.c_str());
  if (run.open && !run.firstFailure) run.firstFailure = WriteFailure{file, reason};
  return FALSE;
}

std::string LockName(const char* fileName) {
  // "a.ini" gives ".a.ini.lock"; plain file names do not begin with a dot, so no profile can bear
  // a lock's name.
  std::string name = ".";
  name.append(fileName).append(".lock");
  return name;
}

std::optional<std::string_view> Text(LPCSTR s) {
  return s ? std::optional<std::string_view>(s) : std::nullopt;
}

}  // namespace

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
  WriteRunState& run = CurrentRun();
  if (run.ending) return FALSE;
  const ProfileLocation where = LocateProfile(fileName);
  if (!where.failure.empty()) return Fail(fileName ? fileName : "(no file name)", where.failure);
  // All three null asks for cached writes to be flushed; nothing is cached.
  if (!section && !key && !value) return TRUE;
  if (!section) return Fail(where.path, "no section name");
  if (const char* refusal = RefuseIniTexts(section, Text(key), Text(value)))
    return Fail(where.path, refusal);

  const OpenedProfile profile = OpenProfile(where, true);
  if (!profile.failure.empty()) return Fail(where.path, profile.failure);
  if (!profile.refusal.empty()) return Fail(where.path, profile.refusal);
  const FileLock lock(profile.folder, LockName(fileName),
                      run.lockWaitedInVain ? std::chrono::milliseconds::zero() : kLockPatience);
  switch (lock.Outcome()) {
    case LockOutcome::Held: break;
    case LockOutcome::Ending: run.ending = true; return FALSE;
    // In an open run, ten writes against a lock that stays held wait two seconds in all, not
    // twenty, as the later ones try with no patience.
    case LockOutcome::TimedOut: run.lockWaitedInVain = run.open; [[fallthrough]];
    case LockOutcome::Failed: return Fail(where.path, lock.Failure());
  }

  const Folder& folder = profile.fileFolder;
  const WholeFile file = ReadWholeFile(folder, profile.fileName);
  if (!file.failure.empty()) return Fail(where.path, file.failure);
  const ProfileText before = DecodeProfileText(file.text);
  const std::string text = EditIniText(before.text, section, Text(key), Text(value));
  // This comes before the checks below, so a write that changes nothing succeeds even on a file
  // that could not be rewritten.
  if (text == before.text) return TRUE;  // nothing changes, and a missing file stays missing
  if (!before.unwritable.empty()) return Fail(where.path, before.unwritable);
  // A Unicode file takes Unicode text only, so that it never holds two encodings.
  if (before.encoding != TextEncoding::Plain &&
      !(IsUtf8(section) && IsUtf8(key ? key : "") && IsUtf8(value ? value : "")))
    return Fail(where.path, "the file is Unicode and the text to write is not UTF-8");
  // Replacing by rename needs write access to the folder, not to the file, so a read-only file has
  // to be asked about separately.
  if (file.exists)
    if (const std::string refusal = RefuseReadOnly(folder, profile.fileName); !refusal.empty())
      return Fail(where.path, refusal);
  const auto mode = file.exists ? std::optional<mode_t>(file.mode) : std::nullopt;
  if (const std::string failure =
          ReplaceFile(folder, profile.fileName, EncodeProfileText(before.encoding, text), mode);
      !failure.empty())
    return Fail(where.path, failure);
  return TRUE;
}
