// A dialog made from a template of the module and run modally through the custom-control
// library. Its controls' objects bind to the template's controls when the window is created,
// and the transfer buffer fills them then and is filled from them on OK.
#pragma once

#include <string>

#include "platform/message_layouts/message_layouts.h"
#include "platform/owl/windobj.h"

class TDialog : public TWindowsObject {
 public:
  TDialog(TWindowsObject* parent, LPCSTR name, TModule* module = nullptr);
  ~TDialog() override;

  // Runs the dialog modally. After a run the object is deleted and the end code returned; when
  // the dialog cannot be created the object stays, with Status EM_INVALIDWINDOW, and the result
  // is negative.
  virtual int Execute();
  // A dialog here runs only modally: Create makes no window.
  BOOL Create() override;
  LPCSTR GetClassName() override;
  // Not handled: the dialog manager's default applies.
  void DefWndProc(RTMessage msg) override;

  // Asks CanClose, copies the controls into the transfer buffer and ends with IDOK.
  virtual void Ok(RTMessage msg);
  // Ends with IDCANCEL; nothing is copied.
  virtual void Cancel(RTMessage msg);

  std::string TemplateName;

  // The dialog procedure of every dialog the library runs.
  static layouts::TDialogProcResult CALLBACK StdDlgProc(HWND window, UINT message, WPARAM wParam,
                                                        LPARAM lParam);

 protected:
  // The controls exist only at WM_INITDIALOG, so the window is set up there.
  void WMCreate(RTMessage msg) override;
  void WMClose(RTMessage msg) override;
  void WMInitDialog(RTMessage msg);

  DECLARE_RESPONSE_TABLE(TDialog)
};
