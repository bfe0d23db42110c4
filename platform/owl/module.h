// A module: a program or library with its name, instance and command line, which makes windows
// and runs dialogs for its objects and reports their errors.
#pragma once

#include <string>

#include "platform/owl/owldefs.h"

class TWindowsObject;

class TModule {
 public:
  TModule(LPCSTR name, HINSTANCE instance, LPCSTR cmdLine);
  virtual ~TModule();

  // Checks the object, creates its window; on failure reports it, deletes the object and
  // returns null.
  TWindowsObject* MakeWindow(TWindowsObject* windowsObject);
  // The object when it may be used; otherwise reports why, deletes it and returns null.
  TWindowsObject* ValidWindow(TWindowsObject* windowsObject);
  // Checks the dialog object and runs it modally; the object is deleted either way. A rejected
  // object gives IDCANCEL, a dialog that cannot be created its negative result, both reported.
  int ExecDialog(TWindowsObject* dialog);
  virtual void Error(int errorCode);
  // True after an object of the class library could not be allocated.
  BOOL LowMemory();
  void RestoreMemory();

  int Status = 0;
  std::string Name;
  HINSTANCE hInstance;
  std::string lpCmdLine;  // the module's own copy; empty when none was given
};
