// A window object whose window the class library creates from its creation attributes.
#pragma once

#include "platform/owl/windobj.h"

struct TWindowAttr {
  DWORD Style;
  int X, Y, W, H;
  int Id;  // a child's control id
};

class TWindow : public TWindowsObject {
 public:
  TWindow(TWindowsObject* parent, LPCSTR title, TModule* module = nullptr);
  ~TWindow() override;

  BOOL Create() override;
  LPCSTR GetClassName() override;
  void GetWindowClass(WNDCLASS& wndClass) override;
  int GetId() const override { return Attr.Id; }

  TWindowAttr Attr;
};
