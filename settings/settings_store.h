// The three values that tune the time display, as CONTROL.INI keeps them between runs.
#pragma once

#include <cstdint>

struct TSettings {
  std::int16_t MoveSpeed;
  std::int16_t Angle;
  std::int16_t RotateSpeed;
};

// The time display window's reads: RotateSpeed (5), MoveSpeed (3), Angle (40), in that order.
TSettings ReadSaverSettings();
// The configure run's reads: MoveSpeed (5), Angle (40), RotateSpeed (5), in that order.
TSettings ReadDialogSettings();
// Stores the edit boxes' texts exactly as given, in the order MoveSpeed, Angle, RotateSpeed.
void WriteSettingsTexts(const char* moveSpeed, const char* angle, const char* rotateSpeed);
