// An edit box of a dialog template: it limits the box to TextLen - 1 characters and transfers
// TextLen bytes, the text and its terminator.
#pragma once

#include "platform/owl/control.h"

class TEdit : public TControl {
 public:
  TEdit(TWindowsObject* parent, int resourceId, WORD textLen, TModule* module = nullptr);
  ~TEdit() override;

  void SetupWindow() override;
  WORD Transfer(void* data, WORD direction) override;
  LPCSTR GetClassName() override;

  WORD TextLen;

 protected:
  void ENErrSpace(RTMessage msg);

  DECLARE_RESPONSE_TABLE(TEdit)
};
