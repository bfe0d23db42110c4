#include "shell/dot_time_app.h"

#include <string>

#include <windows.h>

#include "resources/dialog_name.h"
#include "settings/settings_dialog.h"
#include "timedisplay/dot_time_window.h"

namespace {

// The writes of all the settings are one save: a failure is said once, on stderr by the profile
// service and in a box, which a user who started the dialog from a menu sees too.
void SaveSettings(const TSettingsTransfer& transfer, const std::string& appName) {
  const kelvo::profile::WriteRun save;
  dottime::WriteSettingsTexts(dottime::SettingTextsOf(transfer));
  if (const auto failure = save.FirstFailure()) {
    const std::string text =
        "Kelvo could not save its settings to " + failure->file + ": " + failure->reason;
    MessageBox(nullptr, text.c_str(), appName.c_str(), MB_OK | MB_ICONSTOP);
  }
}

}  // namespace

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
  SaverWindow = new (std::nothrow) TDotTimeWindow(nullptr, dottime::kSaverWindowName);
}

void TDotTimeApp::InitConfigDialog() {
  ConfigDialog = new (std::nothrow) TSettingsDialog(nullptr, dottime::kConfigureDialogName);
}

// The record outlives the dialog object, which the class library deletes when the run ends.
void TDotTimeApp::ConfigureRun() {
  TSettingsTransfer transfer = dottime::MakeSettingsTransfer(dottime::ReadDialogSettings());
  InitConfigDialog();
  if (ConfigDialog) {
    ConfigDialog->TransferBuffer = &transfer;
    if (ExecDialog(ConfigDialog) == IDOK) SaveSettings(transfer, Name);
  }
  PostQuitMessage(1);
}
