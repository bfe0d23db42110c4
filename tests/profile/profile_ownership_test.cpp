// Profile files among other users' files: folders and files that are not the user's own, links
// planted where the writer makes its files, and the user's own protections.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/profile/winprofile.h"
#include "platform/profile/write_run.h"
#include "tests/profile/profile_sandbox.h"
#include "tests/support/case_name.h"

namespace {

using kelvo::testing::ProfileSandbox;
using kelvo::testing::RunUnprivileged;
namespace fs = std::filesystem;

constexpr const char* kFile = "CONTROL.INI";
// Three values tell the outcomes apart in the tests below: 1 is read from this file, 7 is the
// caller's default when the file is ignored, and 2 is what a successful write leaves.
const std::string kBefore = "[S]\nk=1\n";

std::size_t LineCount(const std::string& s) {
  return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
}

// Falls back to a fixed number where the system has no account named "nobody"; lchown takes a
// number whether or not an account bears it.
uid_t OtherUser() {
  const passwd* nobody = getpwnam("nobody");
  return nobody ? nobody->pw_uid : 65534;
}

// Sorted, because a directory iterator gives entries in no set order. Names with a leading dot are
// included, so a lock or temporary file left behind shows up.
std::vector<std::string> Listing(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string Octal(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%o", static_cast<unsigned>(mode));
  return text;
}

// lchown changes a link itself and not what it leads to, which lets the cases below give away
// either one. A group of -1 leaves the group alone. FAIL returns from this function only: the test
// is marked failed, but its caller goes on.
void GiveAway(const std::string& path) {
  if (lchown(path.c_str(), OtherUser(), static_cast<gid_t>(-1)) != 0) FAIL() << "lchown " << path;
}

// One arrangement that makes the profile unacceptable, with the reason the messages must give. The
// reason is a function because the sandbox's paths are known only once the test runs.
struct ForeignCase {
  const char* what;
  std::function<void(const ProfileSandbox&)> arrange;  // after the file is in place
  std::function<std::string(const ProfileSandbox&)> reason;
};

// The suite takes its test names from this output, so each case needs a text of its own that is
// still distinct in camel case.
void PrintTo(const ForeignCase& c, std::ostream* os) { *os << kelvo::test::CamelCase(c.what); }

class ForeignProfile : public ::testing::TestWithParam<ForeignCase> {
 protected:
  // A skip in SetUp also keeps the test's body from running, so no arrangement is tried without
  // the right to change owners.
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "files of another user can only be made as root";
  }
  ProfileSandbox sandbox;
};

// Puts an ordinary file in place, spoils one thing about it or its folders, then expects reads to
// give the default, the write to fail, and both to name the same reason.
TEST_P(ForeignProfile, IsNeitherReadNorWritten) {
  const ForeignCase& c = GetParam();
  sandbox.Put(kFile, kBefore);
  c.arrange(sandbox);
  const std::string reason = c.reason(sandbox);

  ::testing::internal::CaptureStderr();
  // Three reads but one expected line: the captured text is compared whole, so a warning repeated
  // for each read would fail here.
  for (int read = 0; read < 3; ++read)
    EXPECT_EQ(GetPrivateProfileInt("S", "k", 7, kFile), 7u) << c.what;
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "kelvo: ignoring " + sandbox.PathOf(kFile) + ": " + reason + "\n")
      << c.what;

  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", kFile)) << c.what;
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "kelvo: cannot write " + sandbox.PathOf(kFile) + ": " + reason + "\n")
      << c.what;
  EXPECT_EQ(sandbox.Get(kFile), kBefore) << c.what;
  // Only the profile itself may be listed: a refused write must leave neither a lock file nor a
  // temporary file behind.
  EXPECT_EQ(Listing(sandbox.Folder()), (std::vector<std::string>{kFile})) << c.what;
}

std::string FolderOf(const ProfileSandbox& s) { return s.Folder(); }
std::string FileOf(const ProfileSandbox& s) { return s.PathOf(kFile); }

// The settings folder moved into `place` under the configuration folder, a link of `owner` left
// in its place.
void FolderLinkedTo(const ProfileSandbox& s, const std::string& place, uid_t owner) {
  fs::create_directories(s.Root() + "/" + place);
  // The parent has to exist before the rename, and the rename has to free the old name before the
  // link can be made there.
  fs::rename(s.Folder(), s.Root() + "/" + place + "/kelvo");
  // The target is relative and so resolved from the folder the link lies in: for "dotfiles" the
  // link reads "dotfiles/kelvo".
  fs::create_symlink(place + "/kelvo", s.Folder());
  if (lchown(s.Folder().c_str(), owner, static_cast<gid_t>(-1)) != 0) FAIL() << "lchown";
}

// The user's file moved elsewhere, a link left in its place.
std::string LinkedAway(const ProfileSandbox& s) {
  // Returns the new place of the file, so that a caller can change the file itself as well as the
  // link now standing at its old path.
  const std::string real = s.Root() + "/elsewhere.ini";
  fs::rename(s.PathOf(kFile), real);
  fs::create_symlink(real, s.PathOf(kFile));
  return real;
}

// Each case leaves everything else acceptable, so the message must name the exact folder or file
// at fault. The last two differ only in what is given away: the link, moved into place first by
// the comma expression, or the file it leads to, which gets a reason of its own.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ForeignProfile,
    ::testing::Values(
        ForeignCase{"folder of another user", [](const auto& s) { GiveAway(s.Folder()); },
                    [](const auto& s) { return FolderOf(s) + " belongs to another user"; }},
        ForeignCase{"folder anyone may write",
                    [](const auto& s) { chmod(s.Folder().c_str(), 0777); },
                    [](const auto& s) { return "others may write to " + FolderOf(s); }},
        ForeignCase{"folder a shared group may write",
                    [](const auto& s) {
                      // 0770 gives nothing to users outside the group, so the refusal has to come
                      // from who is in the group.
                      chmod(s.Folder().c_str(), 0770);
                      // An owner of -1 keeps the folder the user's own; only its group changes.
                      if (chown(s.Folder().c_str(), static_cast<uid_t>(-1), 100) != 0) FAIL();
                    },
                    [](const auto& s) { return "others may write to " + FolderOf(s); }},
        ForeignCase{"folder above anyone may write",
                    [](const auto& s) { chmod(s.Root().c_str(), 0777); },
                    [](const auto& s) { return "others may write to " + s.Root(); }},
        ForeignCase{"folder above of another user", [](const auto& s) { GiveAway(s.Root()); },
                    [](const auto& s) { return s.Root() + " belongs to another user"; }},
        ForeignCase{"folder a link of another user",
                    [](const auto& s) { FolderLinkedTo(s, "dotfiles", OtherUser()); },
                    [](const auto& s) { return FolderOf(s) + " belongs to another user"; }},
        ForeignCase{"linked folder in a folder anyone may write",
                    [](const auto& s) {
                      // The link belongs to the user running the test, so the one thing left to
                      // refuse is the open folder that the link passes through.
                      FolderLinkedTo(s, "open", geteuid());
                      chmod((s.Root() + "/open").c_str(), 0777);
                    },
                    [](const auto& s) { return "others may write to " + s.Root() + "/open"; }},
        ForeignCase{"file of another user", [](const auto& s) { GiveAway(s.PathOf(kFile)); },
                    [](const auto& s) { return FileOf(s) + " belongs to another user"; }},
        ForeignCase{"file anyone may write",
                    [](const auto& s) { chmod(s.PathOf(kFile).c_str(), 0666); },
                    [](const auto& s) { return "others may write to " + FileOf(s); }},
        ForeignCase{"link of another user",
                    [](const auto& s) { GiveAway((LinkedAway(s), s.PathOf(kFile))); },
                    [](const auto& s) { return FileOf(s) + " belongs to another user"; }},
        ForeignCase{"link to a file of another user",
                    [](const auto& s) { GiveAway(LinkedAway(s)); },
                    [](const auto& s) { return FileOf(s) + " leads to a file of another user"; }}),
    ::testing::PrintToStringParamName());

// The counterpart of the refusals above: the same 0770 mode and the same kind of link are accepted
// when they are the user's own, and the empty error output shows that nothing was even warned
// about.
TEST(OwnProfile, APrivateGroupAndTheUsersOwnLinkAreNoReason) {
  ProfileSandbox sandbox;
  sandbox.Put(kFile, kBefore);
  // The user's own primary group, when it bears the user's name and has no other member.
  chmod(sandbox.Folder().c_str(), 0770);
  const std::string real = LinkedAway(sandbox);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(GetPrivateProfileInt("S", "k", 7, kFile), 1u);
  EXPECT_TRUE(WritePrivateProfileString("S", "k", "2", kFile));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  // The save has to change the file the link leads to; a new file renamed over the link itself
  // would pass the content check below but fail here.
  EXPECT_TRUE(fs::is_symlink(sandbox.PathOf(kFile)));
  EXPECT_EQ(sandbox.Get(kFile), "[S]\nk=2\n");
}

// Others may add to a sticky folder above, as /tmp, but not rename what is the user's; a link in
// place of the settings folder that is the user's own leads to it.
TEST(OwnProfile, AStickyFolderAboveAndTheUsersOwnFolderLinkAreNoReason) {
  ProfileSandbox sandbox;
  sandbox.Put(kFile, kBefore);
  FolderLinkedTo(sandbox, "sticky/dotfiles", geteuid());
  // The same open mode as in the refused "open" folder above, plus the sticky bit, which alone
  // makes the difference.
  chmod((sandbox.Root() + "/sticky").c_str(), 01777);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(GetPrivateProfileInt("S", "k", 7, kFile), 1u);
  EXPECT_TRUE(WritePrivateProfileString("S", "k", "2", kFile));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(fs::is_symlink(sandbox.Folder()));
  EXPECT_EQ(sandbox.Get(kFile), "[S]\nk=2\n");
}

TEST(OwnProfile, TheFolderMadeIsTheUsersAlone) {
  ProfileSandbox sandbox;
  // With no mask, the mode found below is the one the writer asked for. Under a mask of 077, a
  // folder asked for with 0777 would come out as 0700 too and prove nothing.
  const mode_t saved = umask(0);
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "1", kFile));
  umask(saved);
  struct stat info {};
  ASSERT_EQ(stat(sandbox.Folder().c_str(), &info), 0);
  // The mask drops the file type but keeps the setuid, setgid and sticky bits, so none of those
  // may be set either.
  EXPECT_EQ(info.st_mode & 07777, 0700u);
}

// What stood at a name the writer could have chosen for its files is left as it was.
struct PlantedCase {
  const char* what;
  const char* name;  // beside the file that is replaced
  bool link;         // a link to a victim's file rather than a file of its own
};

void PrintTo(const PlantedCase& c, std::ostream* os) { *os << kelvo::test::CamelCase(c.what); }

class PlantedNames : public ::testing::TestWithParam<PlantedCase> {
 protected:
  ProfileSandbox sandbox;
};

// Puts something unrelated at a name beside the real file, saves through the link, and checks that
// the save succeeds around it.
TEST_P(PlantedNames, AreNotFollowedRemovedOrChanged) {
  const PlantedCase& c = GetParam();
  sandbox.Put(kFile, kBefore);
  // Moves the real file up into the sandbox's root, which is why the planted names there start
  // with ".elsewhere.ini." and not with the profile's own name.
  const std::string real = LinkedAway(sandbox);
  const std::string victim = sandbox.Root() + "/victim.txt";
  std::ofstream(victim) << "private";
  const std::string planted = sandbox.Root() + "/" + c.name;
  if (c.link)
    fs::create_symlink(victim, planted);
  else
    std::ofstream(planted) << "unrelated";

  EXPECT_TRUE(WritePrivateProfileString("S", "k", "2", kFile)) << c.what;
  EXPECT_EQ(sandbox.Get(kFile), "[S]\nk=2\n") << c.what;
  EXPECT_EQ(c.link, fs::is_symlink(planted)) << c.what;
  // For a link the victim's file is read by its own path, so its content is checked even if the
  // link had been replaced.
  std::ifstream in(c.link ? victim : planted);
  std::string left;
  std::getline(in, left);
  EXPECT_EQ(left, c.link ? "private" : "unrelated") << c.what;
  // The planted entry bears the same prefix as a temporary file and is meant to stay, so it is
  // left out of the search for leftovers.
  for (const auto& entry : fs::directory_iterator(sandbox.Root()))
    EXPECT_TRUE(entry.path() == planted ||
                entry.path().filename().string().rfind(".elsewhere.ini.", 0) != 0)
        << "a temporary file stays: " << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    Names, PlantedNames,
    ::testing::Values(PlantedCase{"a file at the old temporary name", ".elsewhere.ini.tmp", false},
                      PlantedCase{"a link at the old temporary name", ".elsewhere.ini.tmp", true}),
    ::testing::PrintToStringParamName());

TEST(PlantedLock, ALinkAtTheLocksNameIsNeitherFollowedNorMadeReal) {
  ProfileSandbox sandbox;
  sandbox.Put(kFile, kBefore);
  // Nothing exists at this path, so a lock opened through the link with leave to create would make
  // the file; its absence at the end shows that this did not happen.
  const std::string target = sandbox.Root() + "/made-through-the-link";
  fs::create_symlink(target, sandbox.PathOf(".CONTROL.INI.lock"));
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", kFile));
  EXPECT_EQ(
      ::testing::internal::GetCapturedStderr(),
      "kelvo: cannot write " + sandbox.PathOf(kFile) + ": Too many levels of symbolic links\n");
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(sandbox.Get(kFile), kBefore);
}

// Read-only for an ordinary user, and for the superuser too, whom no permission stops: the file's
// own mode says so.
TEST(ReadOnlyProfile, KeepsItsFileBytesAndMode) {
  // Four rounds, each in a fresh sandbox: both kinds of user, with a file readable by everyone and
  // one readable by its owner alone.
  for (const bool unprivileged : {true, false})
    for (const mode_t mode : {0444, 0400}) {
      ProfileSandbox sandbox;
      sandbox.Put(kFile, kBefore);
      if (unprivileged) sandbox.HandOverFolder();  // a folder the writer may change
      const std::string path = sandbox.PathOf(kFile);
      chmod(path.c_str(), mode);
      struct stat before {};
      ASSERT_EQ(stat(path.c_str(), &before), 0);
      // The result of the write becomes the exit code in both ways of running it, so FALSE below
      // means that the save was refused.
      const auto write = [] { return WritePrivateProfileString("S", "k", "2", kFile); };
      const auto child =
          unprivileged ? RunUnprivileged(write) : kelvo::testing::RunInThisProcess(write);
      const std::string what =
          (unprivileged ? "unprivileged, mode 0" : "as the tests run, mode 0") + Octal(mode);
      EXPECT_EQ(child.exitCode, FALSE) << what;
      EXPECT_EQ(child.errorOutput, "kelvo: cannot write " + path + ": Permission denied\n") << what;
      EXPECT_EQ(sandbox.Get(kFile), kBefore) << what;
      struct stat after {};
      ASSERT_EQ(stat(path.c_str(), &after), 0);
      // A save that renamed a new file into place could keep the same bytes and mode; the inode
      // number would still give it away.
      EXPECT_EQ(after.st_ino, before.st_ino) << what << ": the file was replaced";
      EXPECT_EQ(after.st_mode, before.st_mode) << what;
    }
}

// What a save killed before its rename left behind goes with the next save, under its lock; files
// of other names or owners, and links, stay.
TEST(StaleTemporaries, TheNextSaveRemovesTheUsersOwnAndNothingElse) {
  ProfileSandbox sandbox;
  sandbox.Put(kFile, kBefore);
  // A name counts as a leftover only with exactly eight letters or digits after the last dot:
  // "a1B2c3D" has seven, "a1B2c3D4e" nine, and "a1B2-3D4" has eight characters but one is a dash.
  // The same ending after another profile's name is kept.
  const struct {
    const char* name;
    bool removed;
  } planted[] = {
      {".CONTROL.INI.a1B2c3D4", true},  // as a killed save leaves it
      {".CONTROL.INI.zzzzzzzz", true},  {".CONTROL.INI.tmp", false},
      {".CONTROL.INI.a1B2c3D", false},  {".CONTROL.INI.a1B2c3D4e", false},
      {".CONTROL.INI.a1B2-3D4", false}, {".OTHER.INI.a1B2c3D4", false},
  };
  for (const auto& p : planted) sandbox.Put(p.name, "stale");
  const std::string victim = sandbox.Root() + "/victim.txt";
  std::ofstream(victim) << "private";
  // "LinkLink" has eight letters and fits the pattern of a leftover, so only its being a link can
  // save it.
  const std::string link = sandbox.PathOf(".CONTROL.INI.LinkLink");
  fs::create_symlink(victim, link);
  // This name fits the pattern as well, so only the owner can save it. Giving a file away takes
  // root, hence the same condition here and at the check below.
  const std::string others = sandbox.PathOf(".CONTROL.INI.OtherOne");
  if (geteuid() == 0) {
    sandbox.Put(".CONTROL.INI.OtherOne", "another user's");
    GiveAway(others);
  }

  EXPECT_TRUE(WritePrivateProfileString("S", "k", "2", kFile));
  // The two sides agree when a file marked as removed is gone and when one not marked is still
  // there.
  for (const auto& p : planted) EXPECT_EQ(!fs::exists(sandbox.PathOf(p.name)), p.removed) << p.name;
  EXPECT_TRUE(fs::is_symlink(link));
  // Read by way of the folder above, to show that cleaning up did not reach through the link.
  EXPECT_EQ(sandbox.Get("../victim.txt"), "private");
  if (geteuid() == 0) {
    EXPECT_TRUE(fs::exists(others));
  }
  EXPECT_EQ(sandbox.Get(kFile), "[S]\nk=2\n");
}

TEST(WriteRunReport, ARunOfFailedWritesIsSaidOnceAndKept) {
  ProfileSandbox sandbox;
  sandbox.Put(kFile, kBefore);
  // With no write permission on the folder, no new file can be made in it, though the existing
  // profile stays readable. The superuser would not be stopped by this, so the writes run
  // unprivileged.
  chmod(sandbox.Folder().c_str(), 0555);
  const auto child = RunUnprivileged([] {
    // Made before the first write and alive until after the last, so that all three failures fall
    // within one run.
    const kelvo::profile::WriteRun run;
    // The exit code tells which check went wrong: 2 for a write that succeeded, 3 for a first
    // failure that is absent or names another reason or file, 0 when all is as expected.
    for (const char* key : {"a", "b", "c"})
      if (WritePrivateProfileString("S", key, "1", kFile)) return 2;
    const auto failure = run.FirstFailure();
    return failure && failure->reason == "Permission denied" &&
                   failure->file.ends_with("/kelvo/CONTROL.INI")
               ? 0
               : 3;
  });
  EXPECT_EQ(child.exitCode, 0);
  // Three failed writes in one run, one line of output.
  EXPECT_EQ(LineCount(child.errorOutput), 1u) << child.errorOutput;
  EXPECT_EQ(sandbox.Get(kFile), kBefore);
}

}  // namespace
