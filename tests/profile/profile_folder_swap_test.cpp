// Another user who may rename entries of a folder above the settings folder puts a folder of
// their own in its place at the moment the save opens its lock, as a watcher on the folder would:
// in it, CONTROL.INI links to the victim's private file, and the lock is theirs, held. The save
// either refuses the folder above or goes on in the folder it checked, under its own lock; the
// private file never changes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/profile/winprofile.h"
#include "tests/profile/open_hook.h"
#include "tests/profile/profile_sandbox.h"
#include "tests/support/case_name.h"

namespace {

using kelvo::testing::ProfileSandbox;
namespace fs = std::filesystem;

constexpr const char* kFile = "CONTROL.INI";
constexpr const char* kLock = ".CONTROL.INI.lock";
constexpr int kTrials = 10;
const std::string kBefore = "[Screen Saver.Kelvo]\nMoveSpeed=2\n";
const std::string kPrivate = "the victim's private notes\n";

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The attacker's own folder in place of the settings folder, with a lock they hold; the victim's
// folder is kept aside. Returns the descriptor that holds the lock.
int SwapIn(const ProfileSandbox& sandbox, const std::string& victimsFile) {
  fs::rename(sandbox.Folder(), sandbox.Root() + "/kelvo.aside");
  fs::create_directory(sandbox.Folder());
  fs::create_symlink(victimsFile, sandbox.PathOf(kFile));
  const int lock = open(sandbox.PathOf(kLock).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lock < 0 || flock(lock, LOCK_EX) != 0) ADD_FAILURE() << "the attacker's lock";
  if (geteuid() != 0) return lock;
  const passwd* nobody = getpwnam("nobody");
  const uid_t attacker = nobody ? nobody->pw_uid : 65534;
  for (const std::string& path : {sandbox.Folder(), sandbox.PathOf(kFile), sandbox.PathOf(kLock)})
    if (lchown(path.c_str(), attacker, static_cast<gid_t>(-1)) != 0)
      ADD_FAILURE() << "lchown " << path;
  return lock;
}

struct SwapCase {
  const char* what;
  mode_t above;  // the mode of the folder that holds the settings folder
  bool refused;
};

void PrintTo(const SwapCase& c, std::ostream* os) { *os << kelvo::test::CamelCase(c.what); }

class FolderSwap : public ::testing::TestWithParam<SwapCase> {};

TEST_P(FolderSwap, AtTheLocksOpenNeverReachesTheVictimsFile) {
  const SwapCase& c = GetParam();
  for (int trial = 0; trial < kTrials; ++trial) {
    ProfileSandbox sandbox;
    sandbox.Put(kFile, kBefore);
    const std::string victimsFile = sandbox.Root() + "/private.txt";
    std::ofstream(victimsFile) << kPrivate;
    chmod(victimsFile.c_str(), 0600);
    chmod(sandbox.Root().c_str(), c.above);
    int attackersLock = -1;
    kelvo::testing::BeforeOpenOf(kLock, [&] { attackersLock = SwapIn(sandbox, victimsFile); });

    ::testing::internal::CaptureStderr();
    const bool saved = WritePrivateProfileString("Screen Saver.Kelvo", "MoveSpeed", "7", kFile);
    const std::string said = ::testing::internal::GetCapturedStderr();
    kelvo::testing::BeforeOpenOf({}, nullptr);
    if (attackersLock >= 0) close(attackersLock);

    EXPECT_EQ(Contents(victimsFile), kPrivate) << c.what << ", trial " << trial;
    if (c.refused) {
      EXPECT_FALSE(saved) << c.what;
      EXPECT_EQ(said, "kelvo: cannot write " + sandbox.PathOf(kFile) + ": others may write to " +
                          sandbox.Root() + "\n")
          << c.what;
    } else {
      EXPECT_TRUE(saved) << c.what;
      EXPECT_EQ(said, "") << c.what;
      EXPECT_EQ(Contents(sandbox.Root() + "/kelvo.aside/" + kFile),
                "[Screen Saver.Kelvo]\nMoveSpeed=7\n")
          << c.what << ": the save did not go to the folder it checked";
      EXPECT_TRUE(fs::is_symlink(sandbox.PathOf(kFile))) << c.what;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, FolderSwap,
                         ::testing::Values(SwapCase{"above writable by others", 0777, true},
                                           SwapCase{"above the users own", 0755, false}),
                         ::testing::PrintToStringParamName());

}  // namespace
