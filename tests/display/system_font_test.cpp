/*
 * Checks what SystemFont measures and what it draws. The first tests ask only for metrics and text
 * widths and hold them against the room that dialogs and edit boxes give. The DrawnText tests draw
 * into a small pixel array filled with one paper colour, then count the pixels that differ from
 * it, so they find ink without knowing the shape of a glyph.
 */
#include "platform/display/fonts/system_font.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace kelvo::display::fonts {
namespace {

// Dialog units on the font, as dialogs measure them.
constexpr int kDialogWidthUnits = 154;
constexpr int kDialogHeightUnits = 141;

TEST(SystemFont, DialogsComeOutReadableOnAFullHdScreen) {
  SystemFont font;
  const FontMetrics m = font.Metrics();
  EXPECT_GT(m.ascent, 0);
  EXPECT_LT(m.ascent, m.height);
  // A horizontal unit is a quarter of the average width and a vertical one an eighth of the
  // height. With a font 8 wide and 16 high the dialog is 154 * 8 / 4 = 308 by 141 * 16 / 8 = 282
  // pixels.
  const int dialogWidth = kDialogWidthUnits * m.averageWidth / 4;
  const int dialogHeight = kDialogHeightUnits * m.height / 8;
  EXPECT_GE(dialogWidth, 280);
  EXPECT_LE(dialogWidth, 480);
  EXPECT_GE(dialogHeight, 260);
  EXPECT_LE(dialogHeight, 480);
}

// The settings dialog's edit boxes are 34 units wide and take eight characters; an edit box
// keeps a one-pixel border on each side and a pixel of margin before the text.
TEST(SystemFont, EightDigitsFitTheSettingsDialogsEditBoxes) {
  SystemFont font;
  // The 3 are the two borders and the margin: an average width of 8 leaves 34 * 8 / 4 - 3 = 65
  // pixels.
  const int room = 34 * font.Metrics().averageWidth / 4 - 3;
  for (const char* digits : {"00000000", "11111111", "44444444", "88888888", "-7777777"})
    EXPECT_LE(font.TextWidth(digits), room) << digits;
}

TEST(SystemFont, AverageWidthIsThatOfTheLetters) {
  SystemFont font;
  const int letters = font.TextWidth("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  // Half a pixel admits a mean rounded to the nearest whole: 7.6 may be given as 8, not as 7.
  EXPECT_NEAR(font.Metrics().averageWidth, letters / 52.0, 0.5);
}

TEST(SystemFont, MeasuresLatin1Text) {
  SystemFont font;
  EXPECT_EQ(font.TextWidth(""), 0);
  EXPECT_GT(font.TextWidth("MoveSpeed"), font.TextWidth("Move"));
  // An accented letter takes the room of its plain one, not that of a missing-glyph box.
  EXPECT_EQ(font.TextWidth("\xE9"), font.TextWidth("e"));
  EXPECT_EQ(font.TextWidth("caf\xE9"), font.TextWidth("cafe"));
}

class DrawnText : public ::testing::Test {
 protected:
  static constexpr int kWidth = 120;
  static constexpr int kHeight = 40;
  static constexpr std::uint32_t kPaper = 0x102030;

  DrawnText() : pixels(kWidth * kHeight, kPaper), target{pixels.data(), kWidth, kHeight, kWidth} {}

  std::uint32_t At(int x, int y) const { return pixels[y * kWidth + x]; }
  // The box is not clipped here, so it must lie within the 120 by 40 array.
  int InkedIn(const Box& b) const {
    int inked = 0;
    for (int y = b.y; y < b.y + b.height; ++y)
      for (int x = b.x; x < b.x + b.width; ++x) inked += At(x, y) != kPaper;
    return inked;
  }

  SystemFont font;
  // Must stay declared above target, which takes a pointer into it on construction, and must not
  // be resized afterwards.
  std::vector<std::uint32_t> pixels;
  PixelBuffer target;
};

TEST_F(DrawnText, BlendsTheColourOntoThePaper) {
  font.Draw(target, {0, 0, kWidth, kHeight}, 4, 2, "Angle", 0xFFFFFF);
  bool solid = false;
  bool blended = false;
  for (std::uint32_t p : pixels) {
    solid = solid || p == 0xFFFFFF;
    // The shift gives red alone because the top byte is zero; a value strictly between the paper's
    // 0x10 and the text's 0xFF is a blended pixel.
    const unsigned red = p >> 16;
    blended = blended || (red > 0x10 && red < 0xFF);
  }
  EXPECT_TRUE(solid);
  EXPECT_TRUE(blended);
  const int width = font.TextWidth("Angle");
  const int height = font.Metrics().height;
  EXPECT_EQ(InkedIn({0, 0, 4, kHeight}), 0) << "ink left of the text";
  EXPECT_EQ(InkedIn({0, 0, kWidth, 2}), 0) << "ink above the text";
  // One column past the measured width may hold ink; the box runs from there to the right edge.
  EXPECT_EQ(InkedIn({4 + width + 1, 0, kWidth - 5 - width, kHeight}), 0) << "ink right of it";
  EXPECT_EQ(InkedIn({0, 2 + height, kWidth, kHeight - 2 - height}), 0) << "ink below it";
}

TEST_F(DrawnText, TouchesOnlyPixelsInsideTheClip) {
  const Box clip{10, 8, 20, 6};
  font.Draw(target, clip, 2, 0, "WWWWWWWW", 0xFF0000);
  EXPECT_GT(InkedIn(clip), 0);
  // Equal counts over the whole target and over the clip mean that no ink fell outside the clip.
  EXPECT_EQ(InkedIn({0, 0, kWidth, kHeight}), InkedIn(clip));
}

TEST_F(DrawnText, StaysInsideTheTargetWhereverTheTextStarts) {
  // The clip is larger than the target on every side, so only the target's own bounds can limit
  // the drawing.
  for (const auto& [x, y] : {std::pair{-30, -10}, {100, 30}, {-500, 0}, {0, 500}})
    font.Draw(target, {-100, -100, 1000, 1000}, x, y, "Rotate Speed", 0xFFFFFF);
  EXPECT_GT(InkedIn({0, 0, kWidth, kHeight}), 0);
  // This has no expectation of its own: drawing on a default-made buffer only has to return.
  font.Draw(PixelBuffer{}, {0, 0, 10, 10}, 0, 0, "x", 0xFFFFFF);
}

}  // namespace
}  // namespace kelvo::display::fonts
