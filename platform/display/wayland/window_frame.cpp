#include "platform/display/wayland/window_frame.h"

#include <algorithm>

#include "platform/display/wayland/box_math.h"
#include "platform/display/wayland/face_colours.h"

namespace kelvo::display::wayland {
namespace {

// The caption and its title while the window has the keyboard, and while it has not.
constexpr std::uint32_t kActiveCaption = 0x000080;
constexpr std::uint32_t kActiveTitle = 0xFFFFFF;
constexpr std::uint32_t kInactiveCaption = kShadow;
constexpr std::uint32_t kInactiveTitle = kFace;
constexpr int kBorderWidth = 4;     // the black line and the grey within it
constexpr int kCaptionPadding = 3;  // above and below the title

int CaptionHeight(FontRenderer& font) { return font.Metrics().height + 2 * kCaptionPadding; }

}  // namespace

FrameInsets FrameInsetsOf(FontRenderer& font) {
  // The caption's own line below it, black, parts it from the inside.
  return {kBorderWidth, kBorderWidth + CaptionHeight(font) + 1, kBorderWidth, kBorderWidth};
}

void DrawFrame(const PixelBuffer& target, FontRenderer& font, std::string_view title, bool active) {
  const FrameInsets in = FrameInsetsOf(font);
  const int w = target.width, h = target.height;
  Fill(target, {0, 0, w, in.top}, kFace);
  Fill(target, {0, in.top, in.left, h - in.top}, kFace);
  Fill(target, {w - in.right, in.top, in.right, h - in.top}, kFace);
  Fill(target, {0, h - in.bottom, w, in.bottom}, kFace);
  Edges(target, {0, 0, w, h}, kInk, kInk);
  const int captionHeight = CaptionHeight(font);
  const int captionWidth = w - in.left - in.right;
  Fill(target, {in.left, kBorderWidth, captionWidth, captionHeight},
       active ? kActiveCaption : kInactiveCaption);
  Fill(target, {in.left, kBorderWidth + captionHeight, captionWidth, 1}, kInk);
  const Box caption{in.left, kBorderWidth, captionWidth, captionHeight};
  const int titleX = in.left + std::max(0, (captionWidth - font.TextWidth(title)) / 2);
  font.Draw(target, caption, titleX, kBorderWidth + kCaptionPadding, title,
            active ? kActiveTitle : kInactiveTitle);
}

bool OnCaption(FontRenderer& font, int width, int x, int y) {
  return x >= 0 && x < width && y >= 0 && y < FrameInsetsOf(font).top;
}

}  // namespace kelvo::display::wayland
