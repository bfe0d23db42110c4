// Text measured through the drawing layer, in the font the controls draw with: on the context
// being painted, or on one of the control's own for as long as the ruler lives.
#pragma once

#include <string>
#include <string_view>

#include <windows.h>

namespace kelvo::win {

class TextRuler {
 public:
  explicit TextRuler(HDC dc) : dc_(dc) {}
  explicit TextRuler(HWND control) : control_(control), dc_(GetDC(control)) {}
  ~TextRuler() {
    if (control_ && dc_) ReleaseDC(control_, dc_);
  }
  TextRuler(const TextRuler&) = delete;
  TextRuler& operator=(const TextRuler&) = delete;

  int Width(std::string_view text) const;
  int LineHeight() const;

 private:
  HWND control_ = nullptr;
  HDC dc_;
};

// The window's text.
std::string TextOf(HWND window);

}  // namespace kelvo::win
