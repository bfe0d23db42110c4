#include "settings/settings_store.h"

#include "platform/profile/winprofile.h"

namespace {

constexpr const char* kFile = "CONTROL.INI";
constexpr const char* kSection = "Screen Saver.Kelvo";
constexpr const char* kMoveSpeed = "MoveSpeed";
constexpr const char* kAngle = "Angle";
constexpr const char* kRotateSpeed = "RotateSpeed";

struct KeyRead {
  const char* key;
  std::int16_t TSettings::*field;
  std::int16_t defaultValue;
};

constexpr KeyRead kSaverReads[] = {
    {kRotateSpeed, &TSettings::RotateSpeed, 5},
    {kMoveSpeed, &TSettings::MoveSpeed, 3},
    {kAngle, &TSettings::Angle, 40},
};
constexpr KeyRead kDialogReads[] = {
    {kMoveSpeed, &TSettings::MoveSpeed, 5},
    {kAngle, &TSettings::Angle, 40},
    {kRotateSpeed, &TSettings::RotateSpeed, 5},
};

template <std::size_t N>
TSettings ReadInOrder(const KeyRead (&reads)[N]) {
  TSettings settings{};
  for (const KeyRead& read : reads)
    settings.*read.field = static_cast<std::int16_t>(GetPrivateProfileInt(kSection, read.key, read.defaultValue, kFile));
  return settings;
}

// A missing text is stored as an empty one: a null value would remove the key.
const char* TextOrEmpty(const char* text) { return text ? text : ""; }

}  // namespace

TSettings ReadSaverSettings() { return ReadInOrder(kSaverReads); }

TSettings ReadDialogSettings() { return ReadInOrder(kDialogReads); }

void WriteSettingsTexts(const char* moveSpeed, const char* angle, const char* rotateSpeed) {
  // A failed write is not the program's to report; the profile service has said why on stderr.
  WritePrivateProfileString(kSection, kMoveSpeed, TextOrEmpty(moveSpeed), kFile);
  WritePrivateProfileString(kSection, kAngle, TextOrEmpty(angle), kFile);
  WritePrivateProfileString(kSection, kRotateSpeed, TextOrEmpty(rotateSpeed), kFile);
}
