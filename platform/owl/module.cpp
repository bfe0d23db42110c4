/*
 * Screens window and dialog objects before use and disposes of those that fail. MakeWindow and
 * ExecDialog both start with ValidWindow, so a remembered allocation failure or a nonzero Status
 * is reported through Error, and the object deleted, before a window is made. Callers must go on
 * with the returned pointer or code, since the object they passed may be gone.
 */
#include "platform/owl/module.h"

#include <cstdio>

#include "platform/owl/allocation.h"
#include "platform/owl/dialog.h"
#include "platform/owl/windobj.h"

TModule::TModule(LPCSTR name, HINSTANCE instance, LPCSTR cmdLine)
    : Name(name ? name : ""), hInstance(instance), lpCmdLine(cmdLine ? cmdLine : "") {}

TModule::~TModule() = default;

TWindowsObject* TModule::ValidWindow(TWindowsObject* windowsObject) {
  if (!windowsObject) return nullptr;
  if (LowMemory()) {
    Error(EM_OUTOFMEMORY);
    delete windowsObject;
    // Cleared after the report, so that one failure does not reject the objects that follow.
    RestoreMemory();
    return nullptr;
  }
  if (windowsObject->Status != 0) {
    Error(windowsObject->Status);
    delete windowsObject;
    return nullptr;
  }
  return windowsObject;
}

TWindowsObject* TModule::MakeWindow(TWindowsObject* windowsObject) {
  if (!ValidWindow(windowsObject)) return nullptr;
  if (!windowsObject->Create()) {
    Error(windowsObject->Status != 0 ? windowsObject->Status : EM_INVALIDWINDOW);
    delete windowsObject;
    return nullptr;
  }
  return windowsObject;
}

int TModule::ExecDialog(TWindowsObject* dialogObject) {
  TWindowsObject* valid = ValidWindow(dialogObject);
  if (!valid) return IDCANCEL;
  auto* dialog = dynamic_cast<TDialog*>(valid);
  if (!dialog) {
    Error(EM_INVALIDWINDOW);
    delete valid;
    return IDCANCEL;
  }
  const int result = dialog->Execute();
  // A negative result means that Execute left the object alive; otherwise it has already deleted
  // itself.
  if (result < 0) {
    Error(dialog->Status);
    delete dialog;
  }
  return result;
}

void TModule::Error(int errorCode) {
  char text[80];
  std::snprintf(text, sizeof text, "Error received: error code = %d\nOK to proceed ?", errorCode);
  if (MessageBox(nullptr, text, Name.c_str(), MB_ICONSTOP | MB_YESNO) == IDNO) PostQuitMessage(0);
}

BOOL TModule::LowMemory() { return owl::AllocationFailed(); }

void TModule::RestoreMemory() { owl::ForgetAllocationFailure(); }
