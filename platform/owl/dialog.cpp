#include "platform/owl/dialog.h"

#include <utility>

#include "platform/bwcc/bwcc.h"
#include "platform/owl/module.h"

DEFINE_RESPONSE_TABLE(TDialog, TWindowsObject,
                      Response(WM_FIRST + WM_INITDIALOG, &TDialog::WMInitDialog),
                      Response(ID_FIRST + IDOK, &TDialog::Ok),
                      Response(ID_FIRST + IDCANCEL, &TDialog::Cancel),
                      // The dialog manager's own commands (Enter, Escape) may name no control.
                      Response(CM_FIRST + IDOK, &TDialog::Ok),
                      Response(CM_FIRST + IDCANCEL, &TDialog::Cancel))

namespace {
// Set by DefWndProc while StdDlgProc dispatches: the message was left to the dialog manager.
bool* leftToDefault = nullptr;
}  // namespace

TDialog::TDialog(TWindowsObject* parent, LPCSTR name, TModule* module)
    : TWindowsObject(parent, module), TemplateName(name ? name : "") {}

TDialog::~TDialog() { Detach(); }

int TDialog::Execute() {
  const auto run =
      reinterpret_cast<BWCCDIALOGBOXPARAMPROC>(BWCCGetProcAddress(BWCC_ORD_DIALOGBOXPARAM));
  const HINSTANCE instance = GetModule() ? GetModule()->hInstance : nullptr;
  SetCreationWindow(this);
  const int result = run(instance, TemplateName.c_str(), Parent ? Parent->HWindow : nullptr,
                         &TDialog::StdDlgProc, 0);
  SetCreationWindow(nullptr);
  if (result < 0) {
    Status = EM_INVALIDWINDOW;
    return result;
  }
  delete this;
  return result;
}

BOOL TDialog::Create() {
  Status = EM_INVALIDWINDOW;
  return FALSE;
}

LPCSTR TDialog::GetClassName() { return BORDLGCLASS; }

// A handled message's answer is the procedure's own result for WM_INITDIALOG and WM_CTLCOLOR,
// DWL_MSGRESULT for the others.
layouts::TDialogProcResult CALLBACK TDialog::StdDlgProc(HWND window, UINT message, WPARAM wParam,
                                                        LPARAM lParam) {
  if (!layouts::HoldsMessageNumber(message)) return FALSE;
  bool unhandled = false;
  bool* const outer = std::exchange(leftToDefault, &unhandled);
  const LRESULT result = StdWndProc(window, message, wParam, lParam);
  leftToDefault = outer;
  if (unhandled) return FALSE;
  if (message == WM_INITDIALOG || layouts::CtlColorParts(message, wParam, lParam).IsCtlColor)
    return static_cast<layouts::TDialogProcResult>(result);
  if (IsWindow(window)) layouts::SetDialogResult(window, result);
  return TRUE;
}

void TDialog::DefWndProc(RTMessage msg) {
  msg.Result = 0;
  if (leftToDefault) *leftToDefault = true;
}

void TDialog::Ok(RTMessage) {
  if (!CanClose()) return;
  TransferData(TF_GETDATA);
  EndDialog(HWindow, IDOK);
}

void TDialog::Cancel(RTMessage) { EndDialog(HWindow, IDCANCEL); }

void TDialog::WMCreate(RTMessage msg) { DefWndProc(msg); }

void TDialog::WMClose(RTMessage msg) { Cancel(msg); }

// TRUE: the dialog manager gives the focus to the first tab stop.
void TDialog::WMInitDialog(RTMessage msg) {
  SetupWindow();
  msg.Result = TRUE;
}
