// A control of a dialog template: the object binds to the template's control with its id when
// the dialog's window is created, and hears the control's notifications.
#pragma once

#include "platform/owl/windobj.h"

class TControl : public TWindowsObject {
 public:
  TControl(TWindowsObject* parent, int resourceId, TModule* module = nullptr);
  ~TControl() override;

  // Binds to the parent window's control with this id and sets it up; false when there is none.
  BOOL Create() override;
  int GetId() const override { return Id; }

  int Id;
};
