// The program's settings, a row each: the key that CONTROL.INI keeps it under, both readers'
// defaults and its row of the settings dialog. The store, the dialog and the dialog's template
// take their keys, defaults, ids, labels, ranges and steps from here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace dottime {

// The values as read, a member per row.
struct TSettings {
  std::int16_t MoveSpeed;
  std::int16_t Angle;
  std::int16_t RotateSpeed;
};

inline constexpr std::int16_t kLibraryPageStep = 0;  // the scroll bar keeps the class library's

struct TSettingRow {
  const char* Key;
  std::int16_t TSettings::*Value;
  std::int16_t SaverDefault;   // when the time display window finds no value
  int SaverReadRank;           // that window's reads come in this order, from 0
  std::int16_t DialogDefault;  // when the configure run finds no value
  const char* Label;
  int EditId;
  int BarId;
  int FrameId;  // may be a later row's edit or bar id: the edit boxes and bars come first
  std::int16_t LowValue;
  std::int16_t HighValue;
  std::int16_t PageMagnitude;
};

// Top to bottom in the dialog; the configure run reads and writes them in this order. Kept by
// hand as a few lines a setting.
// clang-format off
inline constexpr TSettingRow kSettingRows[] = {
    {.Key = "MoveSpeed", .Value = &TSettings::MoveSpeed, .SaverDefault = 3, .SaverReadRank = 1,
     .DialogDefault = 5, .Label = "Moving Speed", .EditId = 101, .BarId = 102, .FrameId = 105,
     .LowValue = 0, .HighValue = 10, .PageMagnitude = 3},
    {.Key = "Angle", .Value = &TSettings::Angle, .SaverDefault = 40, .SaverReadRank = 2,
     .DialogDefault = 40, .Label = "Rotation Angle", .EditId = 103, .BarId = 104, .FrameId = 106,
     .LowValue = 0, .HighValue = 90, .PageMagnitude = kLibraryPageStep},
    {.Key = "RotateSpeed", .Value = &TSettings::RotateSpeed, .SaverDefault = 5, .SaverReadRank = 0,
     .DialogDefault = 5, .Label = "Rotation Speed", .EditId = 105, .BarId = 106, .FrameId = 107,
     .LowValue = 0, .HighValue = 30, .PageMagnitude = 5},
};
// clang-format on
inline constexpr std::size_t kSettingCount = std::size(kSettingRows);

// Each place in the time display window's order of reads belongs to exactly one row.
static_assert([] {
  for (std::size_t rank = 0; rank < kSettingCount; ++rank) {
    int rows = 0;
    for (const TSettingRow& row : kSettingRows) rows += row.SaverReadRank == static_cast<int>(rank);
    if (rows != 1) return false;
  }
  return true;
}());

// The dialog binds each edit box and bar by its id, which no other of them may carry.
static_assert([] {
  for (std::size_t i = 0; i < kSettingCount; ++i) {
    const TSettingRow& row = kSettingRows[i];
    if (row.EditId == row.BarId) return false;
    for (std::size_t j = i + 1; j < kSettingCount; ++j)
      for (const int id : {kSettingRows[j].EditId, kSettingRows[j].BarId})
        if (id == row.EditId || id == row.BarId) return false;
  }
  return true;
}());

}  // namespace dottime
