// The generic window of saver mode: a borderless popup over the whole screen that hides the
// cursor while it lives and closes on the first key, click, real mouse movement or loss of
// activation.
#pragma once

#include <cstdint>

#include <owl/window.h>

class TScreenSaverWindow : public TWindow {
 public:
  TScreenSaverWindow(TWindowsObject* parent, LPCSTR title, TModule* module = nullptr);
  ~TScreenSaverWindow() override;

  void DefWndProc(RTMessage msg) override;
  void GetWindowClass(WNDCLASS& wndClass) override;
  LPCSTR GetClassName() override;
  void SetupWindow() override;
  virtual void AnimateFrame();

  void WMSysCommand(RTMessage msg);

  struct {
    std::int16_t x;
    std::int16_t y;
  } CursorPos{};

  DECLARE_RESPONSE_TABLE(TScreenSaverWindow)
};
