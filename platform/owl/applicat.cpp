/*
 * Takes a program from start-up to the end of its message loop. Run goes through the initialisers
 * while Status stays 0, then loops until WM_QUIT, whose wParam becomes Status. The application
 * owns MainWindow and deletes it in its destructor.
 */
#include "platform/owl/applicat.h"

#include "platform/owl/refresh_wait.h"
#include "platform/owl/window.h"

namespace {
TApplication* current = nullptr;
}

TApplication::TApplication(LPCSTR name, HINSTANCE instance, HINSTANCE prevInstance, LPCSTR cmdLine,
                           int cmdShow)
    : TModule(name, instance, cmdLine), hPrevInstance(prevInstance), nCmdShow(cmdShow) {
  current = this;
}

TApplication::~TApplication() {
  delete MainWindow;
  if (current == this) current = nullptr;
}

TApplication* TApplication::Current() { return current; }

void TApplication::Run() {
  if (!hPrevInstance) InitApplication();
  if (Status == 0) InitInstance();
  if (Status == 0)
    MessageLoop();
  else
    Error(Status);
}

void TApplication::InitApplication() {}

void TApplication::InitInstance() {
  InitMainWindow();
  // MakeWindow deletes an object it rejects and returns null, so the assignment also drops the old
  // pointer.
  MainWindow = MakeWindow(MainWindow);
  if (MainWindow)
    MainWindow->Show(nCmdShow);
  else
    Status = EM_INVALIDMAINWINDOW;
}

void TApplication::InitMainWindow() {
  MainWindow = new (std::nothrow) TWindow(nullptr, Name.c_str());
}

void TApplication::MessageLoop() {
  MSG msg;
  for (;;) {
    // An idle step needs an empty queue and a refresh wait that no message cut short.
    if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) break;
      if (!ProcessAppMsg(&msg)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
      }
    } else if (owl::WaitForRefresh()) {
      IdleAction();
    }
  }
  // The exit code is cut to 16 signed bits: 65535 becomes -1.
  Status = static_cast<std::int16_t>(msg.wParam);
}

BOOL TApplication::ProcessAppMsg(LPMSG) { return FALSE; }

void TApplication::IdleAction() {}

BOOL TApplication::CanClose() { return !MainWindow || MainWindow->CanClose(); }
