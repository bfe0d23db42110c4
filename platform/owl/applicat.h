// The application: the program's module, its main window, its start-up and its message loop.
#pragma once

#include "platform/owl/module.h"

class TApplication : public TModule {
 public:
  TApplication(LPCSTR name, HINSTANCE instance, HINSTANCE prevInstance, LPCSTR cmdLine,
               int cmdShow);
  ~TApplication() override;

  // The application object of this program, which every window object records.
  static TApplication* Current();

  virtual void Run();
  virtual void InitApplication();
  virtual void InitInstance();
  virtual void InitMainWindow();
  virtual void MessageLoop();
  // The application filter: true when it has handled the message itself.
  virtual BOOL ProcessAppMsg(LPMSG msg);
  virtual void IdleAction();
  virtual BOOL CanClose();

  HINSTANCE hPrevInstance;
  int nCmdShow;
  TWindowsObject* MainWindow = nullptr;
};
