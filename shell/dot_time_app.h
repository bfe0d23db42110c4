// The application of this program: picks the mode from the command line and does the work of
// either mode.
#pragma once

#include "saver/screen_saver_app.h"

class TDotTimeApp : public TScreenSaverApp {
 public:
  TDotTimeApp(LPCSTR name, HINSTANCE instance, HINSTANCE prevInstance, LPCSTR cmdLine, int cmdShow);
  ~TDotTimeApp() override;

  void InitSaverWindow() override;
  void InitConfigDialog() override;

 private:
  void ConfigureRun();
};
