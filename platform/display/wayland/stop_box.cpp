/*
 * Lays out, draws and runs a message box with a stop sign, lines of text and either one OK button
 * or Yes and No. The constructor fixes the size and places once, from the font's measures; Draw
 * paints the whole box from them and from the focused and pressed buttons. Take feeds events in
 * and returns an answer once one is chosen, otherwise nothing. Changes that need a new drawing are
 * noted in a flag, which Changed reads and clears.
 */
#include "platform/display/wayland/stop_box.h"

#include <algorithm>
#include <cmath>

#include "platform/display/box_text.h"
#include "platform/display/wayland/box_math.h"
#include "platform/display/wayland/face_colours.h"
#include "platform/windef/virtual_keys.h"

namespace kelvo::display::wayland {
namespace {

constexpr std::uint32_t kStopRed = 0xFF0000;
constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kIconToText = 12;
constexpr int kTextToButtons = 14;
constexpr int kButtonWidth = 75;
constexpr int kButtonPadding = 8;  // above and below the label
constexpr int kButtonGap = 6;
constexpr int kFocusInset = 4;
// The white cross on the stop sign: half its length and half its stroke, in pixels.
constexpr double kCrossHalfLength = 7.5;
constexpr double kCrossHalfStroke = 1.6;

Box Inset(const Box& b, int by) {
  return {b.x + by, b.y + by, b.width - 2 * by, b.height - 2 * by};
}

// Every other pixel of a box's edge, as the focus is marked on a button.
void DottedEdges(const PixelBuffer& target, const Box& b) {
  for (int x = b.x; x < b.x + b.width; x += 2) {
    Fill(target, {x, b.y, 1, 1}, kInk);
    Fill(target, {x, b.y + b.height - 1, 1, 1}, kInk);
  }
  for (int y = b.y; y < b.y + b.height; y += 2) {
    Fill(target, {b.x, y, 1, 1}, kInk);
    Fill(target, {b.x + b.width - 1, y, 1, 1}, kInk);
  }
}

// A red disc edged in black with a white cross.
void StopSign(const PixelBuffer& target, int left, int top) {
  // The centre, 15.5, lies between pixels 15 and 16, so the disc is symmetric in its 32 pixels.
  const double radius = kIconSize / 2.0, middle = radius - 0.5;
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      const double u = x - middle, v = y - middle;
      const double distance = std::sqrt(u * u + v * v);
      if (distance > radius) continue;
      std::uint32_t rgb = distance > radius - 1.5 ? kInk : kStopRed;
      // A point lies |u - v| / sqrt(2) away from one diagonal and |u + v| / sqrt(2) from the
      // other, so the half stroke is multiplied by sqrt(2), to about 2.26, instead of dividing for
      // each pixel.
      const bool onCross = std::abs(u) <= kCrossHalfLength && std::abs(v) <= kCrossHalfLength &&
                           (std::abs(u - v) <= kCrossHalfStroke * std::sqrt(2.0) ||
                            std::abs(u + v) <= kCrossHalfStroke * std::sqrt(2.0));
      if (onCross) rgb = kLight;
      Fill(target, {left + x, top + y, 1, 1}, rgb);
    }
  }
}

bool Inside(const Box& b, int x, int y) {
  return x >= b.x && y >= b.y && x < b.x + b.width && y < b.y + b.height;
}

}  // namespace

StopBox::StopBox(FontRenderer& font, std::string_view text, BoxButtons buttons) : font_(font) {
  const std::string wrapped = WrapForBox(text);
  // Splits at line breaks and keeps empty lines; an empty text still gives one line, so lines_ is
  // not empty.
  for (std::size_t start = 0;;) {
    const std::size_t end = wrapped.find('\n', start);
    lines_.push_back(wrapped.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  const FontMetrics metrics = font_.Metrics();
  lineHeight_ = metrics.height;
  int textWidth = 0;
  for (const std::string& line : lines_) textWidth = std::max(textWidth, font_.TextWidth(line));
  const int textHeight = lineHeight_ * static_cast<int>(lines_.size());

  if (buttons == BoxButtons::Ok) {
    buttons_ = {{{}, "OK", BoxAnswer::Ok}};
  } else {
    // The order counts: Cancel answers with the last button, so Escape and closing the box mean No
    // here and OK in the box with one button.
    buttons_ = {{{}, "Yes", BoxAnswer::Yes}, {{}, "No", BoxAnswer::No}};
  }
  const int count = static_cast<int>(buttons_.size());
  const int buttonHeight = metrics.height + 2 * kButtonPadding;
  const int rowWidth = count * kButtonWidth + (count - 1) * kButtonGap;
  const int contentHeight = std::max(kIconSize, textHeight);
  // The wider of text and button row decides. Yes and No need 2 * 75 + 6 + 24 = 180 pixels, the
  // text 68 more than its own width, so text wider than 112 widens the box.
  width_ =
      std::max(kMargin + kIconSize + kIconToText + textWidth + kMargin, rowWidth + 2 * kMargin);
  // With a font 16 high and one line of text, the buttons are 32 high and the box is 12 + 32 + 14
  // + 32 + 12 = 102; the text starts at 12 + (32 - 16) / 2 = 20, centred beside the sign.
  height_ = kMargin + contentHeight + kTextToButtons + buttonHeight + kMargin;
  textX_ = kMargin + kIconSize + kIconToText;
  textY_ = kMargin + (contentHeight - textHeight) / 2;
  int x = (width_ - rowWidth) / 2;
  for (Button& b : buttons_) {
    b.box = {x, height_ - kMargin - buttonHeight, kButtonWidth, buttonHeight};
    x += kButtonWidth + kButtonGap;
  }
}

void StopBox::Draw(const PixelBuffer& target) {
  Fill(target, {0, 0, width_, height_}, kFace);
  StopSign(target, kMargin, kMargin);
  const Box clip{0, 0, width_, height_};
  for (std::size_t i = 0; i < lines_.size(); ++i)
    font_.Draw(target, clip, textX_, textY_ + static_cast<int>(i) * lineHeight_, lines_[i], kInk);
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
    const Button& b = buttons_[static_cast<std::size_t>(i)];
    // A button held with the pointer moved off it is drawn raised again, as letting go there gives
    // no answer.
    const bool down = i == pressed_ && pressedOver_;
    const bool focused = i == focused_;
    Fill(target, b.box, kFace);
    Edges(target, b.box, kInk, kInk);
    Box inner = Inset(b.box, 1);
    if (focused) {  // the default button: a second black edge
      Edges(target, inner, kInk, kInk);
      inner = Inset(inner, 1);
    }
    if (down)
      Edges(target, inner, kShadow, kShadow);
    else
      Edges(target, inner, kLight, kShadow);
    // The label moves a pixel right and down with the pressed look.
    const int shift = down ? 1 : 0;
    const int labelX = b.box.x + (b.box.width - font_.TextWidth(b.label)) / 2 + shift;
    const int labelY = b.box.y + kButtonPadding + shift;
    font_.Draw(target, b.box, labelX, labelY, b.label, kInk);
    if (focused) DottedEdges(target, Inset(b.box, kFocusInset));
  }
}

// The index of the button at a point, or -1 in the gaps and elsewhere.
int StopBox::ButtonAt(int x, int y) const {
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i)
    if (Inside(buttons_[static_cast<std::size_t>(i)].box, x, y)) return i;
  return -1;
}

void StopBox::Focus(int button) {
  const int count = static_cast<int>(buttons_.size());
  // Wraps at both ends. The remainder of a negative number is negative in C++, so count is added:
  // with two buttons, -1 gives (-1 + 2) % 2 = 1, the last one.
  const int next = (button % count + count) % count;
  if (next != focused_) changed_ = true;
  focused_ = next;
}

BoxAnswer StopBox::Cancel() const { return buttons_.back().answer; }

// An answer the box does not offer gives an empty box.
Box StopBox::ButtonOf(BoxAnswer answer) const {
  for (const Button& b : buttons_)
    if (b.answer == answer) return b.box;
  return {};
}

// Reading takes the news: a second call returns false until something changes again.
bool StopBox::Changed() {
  const bool was = changed_;
  changed_ = false;
  return was;
}

std::optional<BoxAnswer> StopBox::Take(const Event& e) {
  switch (e.type) {
    case EventType::KeyDown:
      switch (e.virtualKey) {
        case VK_RETURN:
        case VK_SPACE: return buttons_[static_cast<std::size_t>(focused_)].answer;
        case VK_ESCAPE: return Cancel();
        case VK_TAB: Focus(focused_ + ((e.modifiers & kShift) ? -1 : 1)); break;
        case VK_LEFT:
        case VK_UP: Focus(focused_ - 1); break;
        case VK_RIGHT:
        case VK_DOWN: Focus(focused_ + 1); break;
        default:
          // The virtual key of a letter is its capital in ASCII, so Y and N match the first
          // letters of the labels. With OK alone, letters do nothing.
          for (const Button& b : buttons_)
            if (buttons_.size() > 1 && e.virtualKey == b.label[0]) return b.answer;
      }
      return std::nullopt;
    case EventType::CloseRequest: return Cancel();
    case EventType::ButtonDown:
      if (e.button != MouseButton::Left) return std::nullopt;
      // A press beside the buttons gives -1, which makes the moves and the release after it count
      // for nothing and leaves the focus where it was.
      pressed_ = ButtonAt(e.x, e.y);
      pressedOver_ = pressed_ >= 0;
      if (pressed_ >= 0) Focus(pressed_);
      changed_ = true;
      return std::nullopt;
    case EventType::MouseMove:
      // Notes a change just when the pointer crosses the edge of the pressed button, not at each
      // movement.
      if (pressed_ >= 0 && (ButtonAt(e.x, e.y) == pressed_) != pressedOver_) {
        pressedOver_ = !pressedOver_;
        changed_ = true;
      }
      return std::nullopt;
    case EventType::ButtonUp: {
      if (e.button != MouseButton::Left || pressed_ < 0) return std::nullopt;
      const int released = pressed_;
      // The press ends wherever the button is let go, but it answers only over the button where it
      // began, so a press can be taken back by moving off.
      pressed_ = -1;
      pressedOver_ = false;
      changed_ = true;
      if (ButtonAt(e.x, e.y) == released)
        return buttons_[static_cast<std::size_t>(released)].answer;
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

}  // namespace kelvo::display::wayland
