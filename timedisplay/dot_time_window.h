// The window of saver mode: a black full-screen saver window on which each idle pass draws one
// frame of the dot-matrix time, turning in its plane, tilted, drifting and bouncing sideways.
#pragma once

#include <cstdint>
#include <ctime>

#include "saver/screen_saver_window.h"
#include "timedisplay/dot_grid.h"
#include "timedisplay/projection.h"

namespace dottime {

// The time display window's class name, which it also bears as its title; the application goes
// by it too.
inline constexpr char kSaverWindowName[] = "ScreenSaver.OWLSample";

}  // namespace dottime

class TDotTimeWindow : public TScreenSaverWindow {
 public:
  TDotTimeWindow(TWindowsObject* parent, LPCSTR title, TModule* module = nullptr);
  ~TDotTimeWindow() override;

  void GetWindowClass(WNDCLASS& wndClass) override;
  LPCSTR GetClassName() override;
  void AnimateFrame() override;

  // Writes the hours, minutes and seconds of `localTime` into DotGrid; null leaves it as it is.
  void BuildDotGrid(const std::tm* localTime);

  std::int16_t ScreenWidth = 0;
  std::int16_t ScreenHeight = 0;
  std::int16_t RotateSpeed = 0;  // degrees per frame
  std::int16_t Angle = 0;        // tilt in degrees
  double TurnAngle = 0.0;        // radians, growing without bound
  dottime::TDotGrid DotGrid{};
  std::tm* LocalTime = nullptr;  // the library's storage, overwritten by its next call
  // Full width: a 32-bit copy would show a wrong time of day from 2038 on.
  std::time_t TimeValue = 0;
  std::int16_t XPos = 0;       // the turning centre's column on the screen
  std::int16_t MoveSpeed = 0;  // pixels per frame; the sign is the direction

 private:
  void ClearAroundReadout(HDC offscreen, std::int16_t heightBase);
  void ReadTime();
  void DrawReadout(HDC offscreen, dottime::TTurn turn, std::int16_t tilt);
};
