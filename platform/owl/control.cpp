#include "platform/owl/control.h"

TControl::TControl(TWindowsObject* parent, int resourceId, TModule* module)
    : TWindowsObject(parent, module), Id(resourceId) {}

// The control's window belongs to the dialog, which destroys it.
TControl::~TControl() { Detach(); }

BOOL TControl::Create() {
  const HWND control = Parent && Parent->HWindow ? GetDlgItem(Parent->HWindow, Id) : nullptr;
  if (!control) {
    Status = EM_INVALIDCHILD;
    return FALSE;
  }
  Attach(control);
  SetupWindow();
  return TRUE;
}
