/*
 * Checks which bytes of a profile file a write changes, and that a refused or failed write changes
 * none. The edit cases compare the whole file before and after one call; the refusals pass texts
 * that do not fit the format; the failure tests put limits, permissions, a folder or a pipe in the
 * way. Where root's powers would hide the failure, the write runs in RunUnprivileged, its result
 * comes back as the exit code, and the parent checks the message and the file.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/profile/winprofile.h"
#include "tests/profile/profile_sandbox.h"
#include "tests/support/case_name.h"

namespace {

using kelvo::testing::ProfileSandbox;
using kelvo::testing::RunUnprivileged;
using namespace std::string_literals;
namespace fs = std::filesystem;

constexpr const char* kFile = "CONTROL.INI";

// Counts newline characters, so a last line without one is not counted.
std::size_t LineCount(const std::string& s) {
  return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
}

mode_t PermissionsOf(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  // Keeps the permission, set-id and sticky bits and drops the file type, so that a result
  // compares directly with 0640.
  return info.st_mode & 07777;
}

struct WriteCase {
  // Also names the test, so it must differ from the other cases' texts.
  const char* what;
  std::optional<std::string> before;  // none: no file
  const char* section;
  // Null stands for the whole section, which is then removed.
  const char* key;
  // Null removes the key, while "" keeps it with an empty value.
  const char* value;
  // None: there must be no file afterwards either.
  std::optional<std::string> after;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << kelvo::test::CamelCase(c.what); }

class ProfileWriteEdits : public ::testing::TestWithParam<WriteCase> {
 protected:
  ProfileSandbox sandbox;
};

TEST_P(ProfileWriteEdits, OnlyTheEntryChanges) {
  const WriteCase& c = GetParam();
  // Without `before` not even the profile folder exists, so the write that creates the file has to
  // create the folder too.
  if (c.before) sandbox.Put(kFile, *c.before);
  EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, kFile)) << c.what;
  EXPECT_EQ(sandbox.Get(kFile), c.after) << c.what;
}

// A new key goes right after the section's last key, so in the case with "; note" the comment and
// the blank line stay below it. An unfinished last line is ended before text is added, with CRLF
// if the file uses it: "[S]\r\na=1" becomes "[S]\r\na=1\r\nk=v\r\n". Removing a missing key adds
// no such newline. Names lose their outer blanks but values do not, so " v" is written as "k= v".
// Removing a section takes its comments along, up to the next header.
INSTANTIATE_TEST_SUITE_P(
    FileContents, ProfileWriteEdits,
    ::testing::Values(
        WriteCase{"creates the file", std::nullopt, "S", "k", "v", "[S]\nk=v\n"},
        WriteCase{"replaces in place", "[S]\nk=1\nj=2\n", "S", "k", "22", "[S]\nk=22\nj=2\n"},
        WriteCase{"keeps the line's own spelling and blanks", "[s]\n  K = 1  \n", "S", "k", "22",
                  "[s]\n  K = 22  \n"},
        WriteCase{"replaces the first of duplicates", "[S]\nk=1\nk=2\n[S]\nk=3\n", "S", "k", "9",
                  "[S]\nk=9\nk=2\n[S]\nk=3\n"},
        WriteCase{"fills an empty value", "[S]\nk=\n", "S", "k", "5", "[S]\nk=5\n"},
        WriteCase{"writes an empty value", "[S]\nk=1\n", "S", "k", "", "[S]\nk=\n"},
        WriteCase{"adds after the section's last key", "[S]\na=1\n; note\n\n[T]\nb=2\n", "S", "k",
                  "v", "[S]\na=1\nk=v\n; note\n\n[T]\nb=2\n"},
        WriteCase{"adds to an empty section", "[S]\n[T]\n", "S", "k", "v", "[S]\nk=v\n[T]\n"},
        WriteCase{"adds a section at the end", "[T]\nb=2\n", "S", "k", "v", "[T]\nb=2\n[S]\nk=v\n"},
        WriteCase{"ends an unfinished last line", "[T]\nb=2", "S", "k", "v",
                  "[T]\nb=2\n[S]\nk=v\n"},
        WriteCase{"ends an unfinished key line", "[S]\na=1", "S", "k", "v", "[S]\na=1\nk=v\n"},
        WriteCase{"CRLF section", "[T]\r\nb=2\r\n", "S", "k", "v", "[T]\r\nb=2\r\n[S]\r\nk=v\r\n"},
        WriteCase{"CRLF key", "[S]\r\na=1", "S", "k", "v", "[S]\r\na=1\r\nk=v\r\n"},
        WriteCase{"keeps what it cannot parse",
                  "\xEF\xBB\xBF; c\n[S]\n???\n;k=0\n[x\n\0\n=\nk=1\n"s, "S", "k", "2",
                  "\xEF\xBB\xBF; c\n[S]\n???\n;k=0\n[x\n\0\n=\nk=2\n"s},
        WriteCase{"trims the names it writes", "[S]\n", " S ", "\tk ", " v", "[S]\nk= v\n"},
        WriteCase{"null value removes the key", "[S]\na=1\nk=2\nb=3\n", "S", "k", nullptr,
                  "[S]\na=1\nb=3\n"},
        WriteCase{"null key removes the section", "[A]\na=1\n[S]\nk=2\n;c\n[B]\n", "S", nullptr,
                  nullptr, "[A]\na=1\n[B]\n"},
        WriteCase{"removing what is missing", "[S]\nj=1", "S", "k", nullptr, "[S]\nj=1"},
        WriteCase{"removing from no file", std::nullopt, "S", "k", nullptr, std::nullopt},
        WriteCase{"flush request", std::nullopt, nullptr, nullptr, nullptr, std::nullopt}),
    ::testing::PrintToStringParamName());

TEST(ProfileWrite, ForeignContentIsKeptByteForByte) {
  ProfileSandbox sandbox;
  // The first section's name differs only after the dot, and its lines must stay as they are, odd
  // blanks included.
  const std::string head =
      "; desktop settings\r\n[Screen Saver.Other]\r\nSpeed = 4 \r\n\r\n"
      "[screen saver.kelvo]\r\n";
  const std::string tail =
      "PasswordProtected=0\r\n; keep me\r\nthis is no key\r\n\r\n[Drivers]\r\nmouse=x\r\n";
  sandbox.Put(kFile, head + "angle=10\r\n" + tail);
  // Angle is found as "angle" and changed in place, keeping its spelling. The other two are new:
  // each lands after the last key so far, so they follow PasswordProtected in the order written,
  // ahead of the comment. "abc" shows that a value need not be a number.
  for (const auto& [key, value] :
       {std::pair{"MoveSpeed", "5"}, {"Angle", "-7"}, {"RotateSpeed", "abc"}})
    ASSERT_TRUE(WritePrivateProfileString("Screen Saver.Kelvo", key, value, kFile));
  EXPECT_EQ(sandbox.Get(kFile), head + "angle=-7\r\n" +
                                    "PasswordProtected=0\r\nMoveSpeed=5\r\nRotateSpeed=abc\r\n" +
                                    "; keep me\r\nthis is no key\r\n\r\n[Drivers]\r\nmouse=x\r\n");
}

TEST(ProfileWrite, ArbitraryBytesBeforeANewSectionStayIntact) {
  ProfileSandbox sandbox;
  std::string junk;
  // 131 is odd, so every run of 256 steps gives each byte value once (0, 131, 6, ...), with NUL,
  // CR, LF and '[' among them. The last byte is 125, not a newline, so the writer must end that
  // line first.
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 131) % 256);
  sandbox.Put(kFile, junk);
  ASSERT_TRUE(WritePrivateProfileString("Fresh", "k", "v", kFile));
  const std::string after = *sandbox.Get(kFile);
  // Only the start is compared, since the line end and the new section follow the junk.
  EXPECT_EQ(after.substr(0, junk.size()), junk);
  // Reading the entry back shows that the new header begins a line of its own.
  char value[8];
  GetPrivateProfileString("Fresh", "k", "", value, sizeof value, kFile);
  EXPECT_STREQ(value, "v");
}

TEST(ProfileWrite, WritesIntoALargeFile) {
  ProfileSandbox sandbox;
  const std::string filler(24 << 20, 'x');
  // The value grows by two bytes ahead of 24 MiB of text, all of which must move along unharmed,
  // still without a final newline.
  sandbox.Put(kFile, "[S]\nk=1\n" + filler);
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "123", kFile));
  EXPECT_EQ(sandbox.Get(kFile), "[S]\nk=123\n" + filler);
}

// Names and values that a profile file could not hold as one entry of one section.
struct RefusedCase {
  const char* what;
  const char* section;
  const char* key;
  const char* value;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << kelvo::test::CamelCase(c.what); }

class ProfileWriteRefusals : public ::testing::TestWithParam<RefusedCase> {
 protected:
  ProfileSandbox sandbox;
};

TEST_P(ProfileWriteRefusals, FailsLeavingTheFileAsItWas) {
  const RefusedCase& c = GetParam();
  const std::string before = "[S]\nk=1\n";
  sandbox.Put(kFile, before);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, kFile)) << c.what;
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(sandbox.Get(kFile), before) << c.what;
  // rfind from position 0 tests for a prefix; the reason after it may differ from case to case.
  EXPECT_EQ(errors.rfind("kelvo: cannot write " + sandbox.PathOf(kFile) + ": ", 0), 0u) << errors;
  // Exactly one newline, even when the refused text contains one itself.
  EXPECT_EQ(LineCount(errors), 1u) << errors;
}

// Written as given, the value "1\n[T]" would end the entry at "k=1" and open a section T, and the
// key ";k" would turn its line into a comment. The key " " is refused because nothing is left of
// it after trimming. A null section is refused together with a key, although a call with all three
// texts null is accepted as a flush request.
INSTANTIATE_TEST_SUITE_P(Texts, ProfileWriteRefusals,
                         ::testing::Values(RefusedCase{"LF in value", "S", "k", "1\n[T]"},
                                           RefusedCase{"CR in value", "S", "k", "1\r"},
                                           RefusedCase{"LF in key", "S", "a\nk", "1"},
                                           RefusedCase{"LF in section", "S\nT", "k", "1"},
                                           RefusedCase{"bracket in section", "S]x", "k", "1"},
                                           RefusedCase{"equals in key", "S", "k=j", "1"},
                                           RefusedCase{"key like a section", "S", "[T]", "1"},
                                           RefusedCase{"key like a comment", "S", ";k", "1"},
                                           RefusedCase{"empty key", "S", " ", "1"},
                                           RefusedCase{"empty section", "", "k", "1"},
                                           RefusedCase{"no section", nullptr, "k", "1"}),
                         ::testing::PrintToStringParamName());

class ProfileWriteFailures : public ::testing::Test {
 protected:
  ProfileSandbox sandbox;
  const std::string before = "[S]\nk=1\n";
  // The one line the writer prints, as in "kelvo: cannot write /x/CONTROL.INI: Permission denied".
  std::string Message(const std::string& reason) const {
    return "kelvo: cannot write " + sandbox.PathOf(kFile) + ": " + reason + "\n";
  }
  // No temporary or other file is left in the folder but the profile and its lock.
  void ExpectNoLeftovers() const {
    for (const auto& entry : fs::directory_iterator(sandbox.Folder())) {
      const std::string name = entry.path().filename().string();
      // The lock is ".CONTROL.INI.lock"; it may be there but need not be.
      EXPECT_TRUE(name == kFile || name == "."s + kFile + ".lock") << name;
    }
  }
};

TEST_F(ProfileWriteFailures, FullDisk) {
  sandbox.Put(kFile, before);
  // Must follow Put, as only files that already exist are handed over. The child needs the folder
  // as its own to get as far as the size limit.
  sandbox.HandOverFolder();
  const auto child = RunUnprivileged([] {
    // 16 bytes hold the old 8-byte file but not the new text of 49. Passing the limit also raises
    // SIGXFSZ, which by default kills the process, so the writer has to survive that to report the
    // error.
    const rlimit small{16, 16};
    setrlimit(RLIMIT_FSIZE, &small);
    return WritePrivateProfileString("S", "k", "a value that takes the file past the limit", kFile);
  });
  // FALSE is 0, so a refused write exits with 0; a child that was killed would give -1 instead.
  EXPECT_EQ(child.exitCode, FALSE);
  EXPECT_EQ(child.errorOutput, Message("File too large"));
  EXPECT_EQ(sandbox.Get(kFile), before);
  ExpectNoLeftovers();
}

TEST_F(ProfileWriteFailures, ReadOnlyFolder) {
  sandbox.Put(kFile, before);
  // The file's own mode is left alone: it is the folder that forbids creating or renaming anything
  // in it, and that is enough to fail the save.
  chmod(sandbox.Folder().c_str(), 0555);
  const auto child =
      RunUnprivileged([] { return WritePrivateProfileString("S", "k", "2", kFile); });
  EXPECT_EQ(child.exitCode, FALSE);
  EXPECT_EQ(child.errorOutput, Message("Permission denied"));
  EXPECT_EQ(sandbox.Get(kFile), before);
}

TEST_F(ProfileWriteFailures, UnreadableFileIsNotReplaced) {
  sandbox.Put(kFile, before);
  sandbox.HandOverFolder();
  // Write-only, in a folder the child owns, so reading the old text is the one thing that fails. A
  // writer that took this for a missing file would save only j and lose k.
  chmod(sandbox.PathOf(kFile).c_str(), 0200);
  const auto child =
      RunUnprivileged([] { return WritePrivateProfileString("S", "j", "2", kFile); });
  EXPECT_EQ(child.exitCode, FALSE);
  EXPECT_EQ(child.errorOutput, Message("Permission denied"));
  EXPECT_EQ(sandbox.Get(kFile), before);
}

TEST_F(ProfileWriteFailures, FolderWhereTheFileShouldBe) {
  // The inner folder makes this one non-empty, and finding it afterwards shows that nothing was
  // cleared away to make room.
  fs::create_directories(sandbox.PathOf(kFile) + "/inside");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", kFile));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), Message("Is a directory"));
  EXPECT_TRUE(fs::is_directory(sandbox.PathOf(kFile) + "/inside"));
}

TEST_F(ProfileWriteFailures, PipeWhereTheFileShouldBe) {
  fs::create_directories(sandbox.Folder());
  // mkfifo does not create missing parents, hence the folder above. Opening a pipe can also block,
  // so a writer that did not check the file type first might hang here.
  ASSERT_EQ(mkfifo(sandbox.PathOf(kFile).c_str(), 0600), 0);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", kFile));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), Message("not a regular file"));
}

TEST(ProfileWriteFile, KeepsPermissionBitsAndFollowsLinks) {
  ProfileSandbox sandbox;
  sandbox.Put(kFile, "[S]\n");
  // Under the common umask 022 a new file would get 0644, so 0640 shows that the old file's bits
  // were carried over.
  chmod(sandbox.PathOf(kFile).c_str(), 0640);
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "1", kFile));
  EXPECT_EQ(PermissionsOf(sandbox.PathOf(kFile)), 0640u);

  // The target lies outside the profile folder, and the rename keeps its mode.
  const std::string real = sandbox.Root() + "/dotfiles/real.ini";
  fs::create_directories(sandbox.Root() + "/dotfiles");
  fs::rename(sandbox.PathOf(kFile), real);
  fs::create_symlink(real, sandbox.PathOf(kFile));
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "2", kFile));
  // Renaming new text onto the link's own name would replace the link with a plain file; the
  // target has to be replaced instead.
  EXPECT_TRUE(fs::is_symlink(sandbox.PathOf(kFile)));
  EXPECT_EQ(sandbox.Get(kFile), "[S]\nk=2\n");
  EXPECT_EQ(PermissionsOf(real), 0640u);
}

TEST(ProfileWriteFile, NewFileTakesTheUmask) {
  ProfileSandbox sandbox;
  // A new file's 0666 without the bits of 027 leaves 0640. A file kept at a private 0600 would
  // fail the check.
  const mode_t saved = umask(027);
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "1", kFile));
  umask(saved);
  EXPECT_EQ(PermissionsOf(sandbox.PathOf(kFile)), 0640u);
}

}  // namespace
