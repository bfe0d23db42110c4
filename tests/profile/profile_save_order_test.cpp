#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/profile/winprofile.h"
#include "tests/profile/profile_sandbox.h"
#include "tests/profile/system_call_log.h"

namespace {

using kelvo::testing::ProfileSandbox;

// A power loss at any point leaves the old file or the whole new one: the new text is written
// and on the disk before it takes the file's name, and the name change is on the disk before
// the save reports success.
TEST(ProfileSave, WritesThenSyncsTheFileThenRenamesThenSyncsTheFolder) {
  const struct {
    const char* what;
    const char* before;  // nullptr: no file yet
  } cases[] = {{"a new file", nullptr},
               {"a file with the key", "[Screen Saver.Kelvo]\nMoveSpeed=3\n"}};
  for (const auto& c : cases) {
    ProfileSandbox sandbox;
    if (c.before)
      sandbox.Put("CONTROL.INI", c.before);
    else
      sandbox.Put("OTHER.INI", "");  // the folder, without the file
    kelvo::testing::StartLogging();
    const bool saved =
        WritePrivateProfileString("Screen Saver.Kelvo", "MoveSpeed", "7", "CONTROL.INI");
    std::vector<std::string> calls = kelvo::testing::StopLogging();
    ASSERT_TRUE(saved) << c.what;
    // Successive writes of the file are one step.
    calls.erase(std::unique(calls.begin(), calls.end(),
                            [](const std::string& a, const std::string& b) {
                              return a == b && a == "write file";
                            }),
                calls.end());
    EXPECT_EQ(calls,
              (std::vector<std::string>{"write file", "fsync file", "rename", "fsync folder"}))
        << c.what;
  }
}

}  // namespace
