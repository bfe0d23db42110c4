#include "saver/screen_saver_app.h"

TScreenSaverApp::~TScreenSaverApp() = default;

// Configure mode has no main window, and that is no error.
void TScreenSaverApp::InitInstance() {
  if (!ConfigureMode) TApplication::InitInstance();
}

// The main window, if any, was made by the constructor.
void TScreenSaverApp::InitMainWindow() {}

void TScreenSaverApp::IdleAction() {
  if (ConfigureMode == 0 && SaverWindow) SaverWindow->AnimateFrame();
}

void TScreenSaverApp::InitSaverWindow() {
  SaverWindow = new (std::nothrow) TScreenSaverWindow(nullptr, nullptr);
}

void TScreenSaverApp::InitConfigDialog() {}
