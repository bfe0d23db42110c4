#include "shell/dot_time_app.h"

TDotTimeApp::TDotTimeApp(LPCSTR name, HINSTANCE instance, HINSTANCE prevInstance, LPCSTR cmdLine,
                         int cmdShow)
    : TScreenSaverApp(name, instance, prevInstance, cmdLine, cmdShow) {
  const bool configure = (lpCmdLine[0] == '/' || lpCmdLine[0] == '-') && lpCmdLine[1] == 'c';
  if (configure) {
    ConfigureMode = 1;
    ConfigureRun();
  } else {
    ConfigureMode = 0;
    InitSaverWindow();
    if (SaverWindow) MainWindow = SaverWindow;
  }
}

TDotTimeApp::~TDotTimeApp() = default;

void TDotTimeApp::InitSaverWindow() {
  SaverWindow = new (std::nothrow) TScreenSaverWindow(nullptr, "ScreenSaver.OWLSample");
}

void TDotTimeApp::InitConfigDialog() {}

void TDotTimeApp::ConfigureRun() {
  InitConfigDialog();
  PostQuitMessage(1);
}
