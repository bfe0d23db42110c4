#include "settings/settings_store.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/profile/profile_sandbox.h"

namespace dottime {

// Beside TSettings, where the test framework looks for them.
static bool operator==(const TSettings& a, const TSettings& b) {
  return a.MoveSpeed == b.MoveSpeed && a.Angle == b.Angle && a.RotateSpeed == b.RotateSpeed;
}
static void PrintTo(const TSettings& s, std::ostream* out) {
  *out << "{MoveSpeed " << s.MoveSpeed << ", Angle " << s.Angle << ", RotateSpeed " << s.RotateSpeed << "}";
}

}  // namespace dottime

namespace {

using namespace dottime;
using kelvo::testing::ProfileSandbox;

constexpr const char* kFile = "CONTROL.INI";

class SettingsStore : public ::testing::Test {
 protected:
  ProfileSandbox sandbox;
};

TEST_F(SettingsStore, EachReaderHasItsOwnDefaults) {
  for (const char* contents : {static_cast<const char*>(nullptr), "[Screen Saver.Other]\nMoveSpeed=9\n",
                               "[Screen Saver.Kelvo]\nPasswordProtected=1\n"}) {
    if (contents) sandbox.Put(kFile, contents);
    EXPECT_EQ(ReadSaverSettings(), (TSettings{3, 40, 5})) << (contents ? contents : "no file");
    EXPECT_EQ(ReadDialogSettings(), (TSettings{5, 40, 5})) << (contents ? contents : "no file");
  }
}

TEST_F(SettingsStore, StoredValuesAreUsedUnclamped) {
  sandbox.Put(kFile, "[screen saver.kelvo]\r\nmovespeed=25\r\nAngle=-7\r\nRotateSpeed=abc\r\n");
  EXPECT_EQ(ReadSaverSettings(), (TSettings{25, -7, 0}));
  EXPECT_EQ(ReadDialogSettings(), (TSettings{25, -7, 0}));
}

TEST_F(SettingsStore, OkOnAnEmptyStoreCreatesTheSectionInOrder) {
  WriteSettingsTexts({"5", "40", "5"});
  EXPECT_EQ(sandbox.Get(kFile), "[Screen Saver.Kelvo]\nMoveSpeed=5\nAngle=40\nRotateSpeed=5\n");
  EXPECT_EQ(ReadSaverSettings(), (TSettings{5, 40, 5}));
}

TEST_F(SettingsStore, TextsAreStoredExactlyAndOtherContentSurvives) {
  const std::string before = "[Other]\na=1\n[Screen Saver.Kelvo]\nMoveSpeed=3\nPasswordProtected=1\n";
  sandbox.Put(kFile, before);
  WriteSettingsTexts({"abc", "-7", ""});
  EXPECT_EQ(sandbox.Get(kFile),
            "[Other]\na=1\n[Screen Saver.Kelvo]\nMoveSpeed=abc\nPasswordProtected=1\nAngle=-7\nRotateSpeed=\n");
  EXPECT_EQ(ReadSaverSettings(), (TSettings{0, -7, 0}));

  WriteSettingsTexts({"25", "90", "30"});
  EXPECT_EQ(ReadDialogSettings(), (TSettings{25, 90, 30}));
  EXPECT_EQ(ReadSaverSettings(), (TSettings{25, 90, 30}));
}

TEST_F(SettingsStore, MissingTextIsStoredEmptyNotRemoved) {
  WriteSettingsTexts({"1", nullptr, "2"});
  EXPECT_EQ(sandbox.Get(kFile), "[Screen Saver.Kelvo]\nMoveSpeed=1\nAngle=\nRotateSpeed=2\n");
}

}  // namespace
