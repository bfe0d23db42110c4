/*
 * Defines the two profile functions so that each call is only appended to one shared list; a
 * program links this instead of the real service, not beside it.
 */
#include "tests/settings/recording_profile.h"

#include "platform/profile/winprofile.h"

namespace kelvo::testing {

std::vector<ProfileCall>& RecordedProfileCalls() {
  static std::vector<ProfileCall> calls;
  return calls;
}

}  // namespace kelvo::testing

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName) {
  kelvo::testing::RecordedProfileCalls().push_back(
      {"read", section, key, std::to_string(defaultValue), fileName});
  // Every key seems absent, so callers get their own default.
  return static_cast<UINT>(defaultValue);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
  kelvo::testing::RecordedProfileCalls().push_back({"write", section, key, value, fileName});
  return TRUE;
}
