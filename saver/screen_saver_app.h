// The generic screen-saver application: its mode, its two objects, and the idle hook that
// draws the saver window's frames.
#pragma once

#include <cstdint>

#include <owl/applicat.h>

#include "saver/screen_saver_window.h"

class TScreenSaverApp : public TApplication {
 public:
  using TApplication::TApplication;
  ~TScreenSaverApp() override;

  void InitInstance() override;
  void InitMainWindow() override;
  void IdleAction() override;
  virtual void InitSaverWindow();
  virtual void InitConfigDialog();

  std::int16_t ConfigureMode = 0;
  TWindowsObject* ConfigDialog = nullptr;
  TScreenSaverWindow* SaverWindow = nullptr;
};
