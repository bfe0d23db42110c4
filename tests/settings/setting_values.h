// Settings made, compared and printed row by row of the settings table, so that a test holds
// for every row the table has.
#pragma once

#include <ostream>
#include <string>

#include "settings/settings_table.h"

namespace dottime {

// Beside TSettings, where the test framework looks for them.
inline bool operator==(const TSettings& a, const TSettings& b) {
  for (const TSettingRow& row : kSettingRows)
    if (a.*row.Value != b.*row.Value) return false;
  return true;
}
inline void PrintTo(const TSettings& settings, std::ostream* out) {
  const char* separator = "{";
  for (const TSettingRow& row : kSettingRows) {
    *out << separator << row.Key << " " << settings.*row.Value;
    separator = ", ";
  }
  *out << "}";
}

}  // namespace dottime

namespace kelvo::testing {

// The settings that hold value(row, its index) in every row.
template <typename Value>
dottime::TSettings SettingsWith(Value value) {
  dottime::TSettings settings{};
  for (std::size_t i = 0; i < dottime::kSettingCount; ++i)
    settings.*dottime::kSettingRows[i].Value =
        static_cast<std::int16_t>(value(dottime::kSettingRows[i], i));
  return settings;
}

}  // namespace kelvo::testing
