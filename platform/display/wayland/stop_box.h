// A message box the backend draws itself, as a window of its own: the stop sign, the text
// wrapped as on X, and OK or Yes and No on the grey face of the program's dialogs. It is driven by
// the events of its surface: Return or Space takes the button with the focus (at first OK or
// Yes), Escape and the close button say OK or No, Tab and the arrows move the focus, Y and N
// answer at once, and a click is a press and a release on the same button.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display.h"

namespace kelvo::display::wayland {

class StopBox {
 public:
  // `text` is Latin-1.
  StopBox(FontRenderer& font, std::string_view text, BoxButtons buttons);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The whole box, as it is now, into `target` (at least the box's size).
  void Draw(const PixelBuffer& target);
  // The answer an event gives, if any; Changed tells whether the box must be drawn again.
  std::optional<BoxAnswer> Take(const Event& event);
  bool Changed();
  // What a box closed without an answer says.
  BoxAnswer Cancel() const;
  // Where the button of that answer is; empty when the box has none.
  Box ButtonOf(BoxAnswer answer) const;

 private:
  struct Button {
    Box box;
    const char* label;
    BoxAnswer answer;
  };
  int ButtonAt(int x, int y) const;
  void Focus(int button);

  FontRenderer& font_;
  std::vector<std::string> lines_;
  std::vector<Button> buttons_;
  int width_ = 0;
  int height_ = 0;
  int textX_ = 0;
  int textY_ = 0;
  int lineHeight_ = 0;
  int focused_ = 0;
  int pressed_ = -1;          // the button the left button went down on
  bool pressedOver_ = false;  // and the pointer is over it still
  bool changed_ = true;
};

}  // namespace kelvo::display::wayland
