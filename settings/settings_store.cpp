#include "settings/settings_store.h"

#include <windows.h>

namespace dottime {
namespace {

constexpr const char* kFile = "CONTROL.INI";
constexpr const char* kSection = "Screen Saver.Kelvo";

void Read(TSettings& settings, const TSettingRow& row, std::int16_t defaultValue) {
  settings.*row.Value =
      static_cast<std::int16_t>(GetPrivateProfileInt(kSection, row.Key, defaultValue, kFile));
}

// A missing text is stored as an empty one: a null value would remove the key.
const char* TextOrEmpty(const char* text) { return text ? text : ""; }

}  // namespace

TSettings ReadSaverSettings() {
  TSettings settings{};
  for (std::size_t rank = 0; rank < kSettingCount; ++rank)
    for (const TSettingRow& row : kSettingRows)
      if (row.SaverReadRank == static_cast<int>(rank)) Read(settings, row, row.SaverDefault);
  return settings;
}

TSettings ReadDialogSettings() {
  TSettings settings{};
  for (const TSettingRow& row : kSettingRows) Read(settings, row, row.DialogDefault);
  return settings;
}

void WriteSettingsTexts(const TSettingTexts& texts) {
  // The caller reports a failed save once; the profile service says why on stderr.
  for (std::size_t i = 0; i < kSettingCount; ++i)
    WritePrivateProfileString(kSection, kSettingRows[i].Key, TextOrEmpty(texts[i]), kFile);
}

}  // namespace dottime
