#include <gtest/gtest.h>

#include <vector>

#include "settings/settings_store.h"
#include "tests/settings/recording_profile.h"

namespace {

using dottime::ReadDialogSettings;
using dottime::ReadSaverSettings;
using dottime::WriteSettingsTexts;
using kelvo::testing::ProfileCall;
using kelvo::testing::RecordedProfileCalls;

ProfileCall Read(const char* key, const char* defaultValue) {
  return {"read", "Screen Saver.Kelvo", key, defaultValue, "CONTROL.INI"};
}
ProfileCall Write(const char* key, const char* text) { return {"write", "Screen Saver.Kelvo", key, text, "CONTROL.INI"}; }

class SettingsAccessOrder : public ::testing::Test {
 protected:
  void SetUp() override { RecordedProfileCalls().clear(); }
};

TEST_F(SettingsAccessOrder, SaverReadsRotateSpeedMoveSpeedAngle) {
  ReadSaverSettings();
  EXPECT_EQ(RecordedProfileCalls(), (std::vector{Read("RotateSpeed", "5"), Read("MoveSpeed", "3"), Read("Angle", "40")}));
}

TEST_F(SettingsAccessOrder, DialogReadsMoveSpeedAngleRotateSpeed) {
  ReadDialogSettings();
  EXPECT_EQ(RecordedProfileCalls(), (std::vector{Read("MoveSpeed", "5"), Read("Angle", "40"), Read("RotateSpeed", "5")}));
}

TEST_F(SettingsAccessOrder, WritesMoveSpeedAngleRotateSpeed) {
  WriteSettingsTexts({"1", "2", "3"});
  EXPECT_EQ(RecordedProfileCalls(), (std::vector{Write("MoveSpeed", "1"), Write("Angle", "2"), Write("RotateSpeed", "3")}));
}

}  // namespace
