// The settings as CONTROL.INI keeps them between runs: the time display window's reads, the
// configure run's reads and its writes.
#pragma once

#include <array>

#include "settings/settings_table.h"

namespace dottime {

// The texts to store, a row each, in the table's order.
using TSettingTexts = std::array<const char*, kSettingCount>;

// Each key with the window's default, in the window's order of reads.
TSettings ReadSaverSettings();
// Each key with the dialog's default, in the table's order.
TSettings ReadDialogSettings();
// Stores the edit boxes' texts exactly as given, in the table's order.
void WriteSettingsTexts(const TSettingTexts& texts);

}  // namespace dottime
