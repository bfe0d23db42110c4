/*
 * Checks which folder the profile calls use and which file names they refuse. The environment
 * decides the folder: kelvo under XDG_CONFIG_HOME, or .config/kelvo under HOME when the former is
 * unset or relative. Each test changes these process-wide variables through ScopedVariable,
 * declared after any sandbox and so undone before the sandbox goes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/profile/winprofile.h"
#include "tests/profile/profile_sandbox.h"

namespace {

using kelvo::testing::ProfileSandbox;
namespace fs = std::filesystem;

// Sets or clears one environment variable for the fixture's lifetime.
class ScopedVariable {
 public:
  // The old value is copied, since the text getenv points to may change with the next setenv; the
  // name is kept as a pointer and must outlive the object.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedVariable() {
    if (saved_)
      setenv(name_, saved_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  // Empty when the variable was not set at all, which is restored differently from a variable set
  // to an empty text.
  std::optional<std::string> saved_;
};

TEST(ProfileLocation, FolderUnderXdgConfigHomeIsCreatedOnFirstWrite) {
  ProfileSandbox sandbox;
  const std::string nested = sandbox.Root() + "/not/yet";
  const ScopedVariable xdg("XDG_CONFIG_HOME", nested.c_str());
  EXPECT_EQ(GetPrivateProfileInt("S", "k", 4, "CONTROL.INI"), 4u);
  EXPECT_FALSE(fs::exists(nested)) << "reading creates nothing";
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "9", "CONTROL.INI"));
  EXPECT_TRUE(fs::is_regular_file(nested + "/kelvo/CONTROL.INI"));
  EXPECT_EQ(GetPrivateProfileInt("S", "k", 4, "CONTROL.INI"), 9u);
}

TEST(ProfileLocation, HomeConfigWhenXdgIsUnsetOrRelative) {
  ProfileSandbox sandbox;
  const ScopedVariable home("HOME", sandbox.Root().c_str());
  for (const char* xdg : {static_cast<const char*>(nullptr), "relative/path"}) {
    const ScopedVariable variable("XDG_CONFIG_HOME", xdg);
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "1", "CONTROL.INI"));
    EXPECT_TRUE(fs::is_regular_file(sandbox.Root() + "/.config/kelvo/CONTROL.INI"));
    // Removed so that the second pass cannot succeed on the file the first one wrote.
    fs::remove_all(sandbox.Root() + "/.config");
  }
  EXPECT_FALSE(fs::exists("relative"));
}

TEST(ProfileLocation, NoUsableFolderFailsCleanly) {
  const ScopedVariable xdg("XDG_CONFIG_HOME", nullptr);
  const ScopedVariable home("HOME", nullptr);
  EXPECT_EQ(GetPrivateProfileInt("S", "k", 6, "CONTROL.INI"), 6u);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "1", "CONTROL.INI"));
  const std::string errors = ::testing::internal::GetCapturedStderr();
  // rfind from position 0 tests the beginning only; what follows the reason is left open.
  EXPECT_EQ(errors.rfind("kelvo: cannot write CONTROL.INI: no configuration folder", 0), 0u)
      << errors;
}

TEST(ProfileLocation, NamesThatReachOutsideAreRefused) {
  ProfileSandbox sandbox;
  sandbox.Put("CONTROL.INI", "[S]\nk=1\n");
  // A readable file outside the settings folder: if "../CONTROL.INI" were followed, the read would
  // give its 1 instead of the default 5.
  fs::copy_file(sandbox.PathOf("CONTROL.INI"), sandbox.Root() + "/CONTROL.INI");
  for (const char* name : std::initializer_list<const char*>{
           "../CONTROL.INI", "kelvo/../CONTROL.INI", "sub/CONTROL.INI", "/tmp/CONTROL.INI", "..",
           ".", ".CONTROL.INI.lock", "C:\\WINDOWS\\CONTROL.INI", "C:CONTROL.INI", "", nullptr}) {
    EXPECT_EQ(GetPrivateProfileInt("S", "k", 5, name), 5u) << name;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", name)) << name;
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("not a plain file name"),
              std::string::npos)
        << name;
  }
  EXPECT_EQ(sandbox.Get("../CONTROL.INI"), "[S]\nk=1\n");
  EXPECT_EQ(sandbox.Get("CONTROL.INI"), "[S]\nk=1\n");
  EXPECT_FALSE(fs::exists("/tmp/CONTROL.INI"));
}

}  // namespace
