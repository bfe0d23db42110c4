/*
 * Draws and measures text with the GDI text calls and checks the outcome against the known block
 * glyphs of the headless display's font. The drawing tests write to a small surface with its own
 * origin and clip, then read back single pixels and the touched area. The measuring and failure
 * tests need only a device context. The fixture installs the font as shared state outside the test
 * object, so it has to be taken away again.
 */
#include <climits>

#include "platform/display/headless/headless_display.h"
#include "tests/gdi/gdi_fixture.h"

namespace {

using kelvo::display::HeadlessDisplay;
constexpr std::uint32_t kUntouched = 0xABCDEF;

// The headless display draws each character as a block: columns 0 to 5 of its 7, rows 2 to 13
// of its 16.
class TextTest : public GdiTest {
 protected:
  TextTest() { kelvo::gdi::UseFont(&screen.Font()); }
  // The font belongs to screen, which is destroyed after this body has run, so the pointer must be
  // cleared here or it would dangle.
  ~TextTest() override { kelvo::gdi::UseFont(nullptr); }

  HeadlessDisplay screen{640, 480};
};

TEST_F(TextTest, OpaqueTextFillsItsBoxWithTheBackgroundColour) {
  Surface s(40, 20, {2, 1}, {0, 0, 40, 20});
  EXPECT_EQ(SetTextColor(s.dc, RGB(255, 0, 0)), RGB(0, 0, 0));
  EXPECT_EQ(SetBkColor(s.dc, RGB(0, 0, 255)), RGB(255, 255, 255));
  // The origin {2, 1} moves the text to (5, 1). Two characters of 7 by 16 then cover columns 5 to
  // 18 and rows 1 to 16, with the second glyph starting at column 12.
  EXPECT_TRUE(TextOut(s.dc, 3, 0, "ab", 2));
  EXPECT_EQ(s.At(5, 3), 0xFF0000u);    // first glyph
  EXPECT_EQ(s.At(12, 13), 0xFF0000u);  // second glyph
  EXPECT_EQ(s.At(11, 3), 0x0000FFu);   // between the glyphs
  EXPECT_EQ(s.At(5, 1), 0x0000FFu);    // above them
  EXPECT_EQ(s.At(18, 16), 0x0000FFu);  // last pixel of the box
  EXPECT_EQ(s.At(19, 3), kUntouched);
  EXPECT_EQ(s.At(5, 17), kUntouched);
  // Right and bottom are exclusive, one past the last pixel at (18, 16).
  EXPECT_EQ(kelvo::gdi::TakeTouchedArea(s.dc), (RECT{5, 1, 19, 17}));
}

TEST_F(TextTest, TransparentTextLeavesTheBackground) {
  Surface s(40, 20, {0, 0}, {0, 0, 40, 20});
  EXPECT_EQ(SetBkMode(s.dc, TRANSPARENT), OPAQUE);
  // An unknown mode returns 0 and must leave TRANSPARENT in force, which the untouched pixels
  // below depend on.
  EXPECT_EQ(SetBkMode(s.dc, 3), 0);
  TextOut(s.dc, 0, 0, "a b", 3);
  EXPECT_EQ(s.At(0, 2), 0u);
  EXPECT_EQ(s.At(6, 2), kUntouched);
  EXPECT_EQ(s.At(0, 0), kUntouched);
  EXPECT_EQ(s.At(7, 2), kUntouched);  // the blank
  EXPECT_EQ(s.At(14, 2), 0u);
}

TEST_F(TextTest, TextIsClippedAndNeverReachesPastTheClip) {
  // The far positions would overflow an int if the origin or the text width were simply added:
  // INT_MAX - 3 plus 6 * 7 columns, or INT_MAX plus the origin's 1.
  const POINT places[] = {{0, 0},           {-10, -5},          {8, 8},
                          {INT_MAX - 3, 0}, {INT_MIN, INT_MIN}, {0, INT_MAX}};
  for (const POINT& at : places) {
    SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
    Surface s(30, 20, {1, 1}, {3, 3, 12, 12});
    EXPECT_TRUE(TextOut(s.dc, at.x, at.y, "abcdef", 6));
    EXPECT_TRUE(Within(kelvo::gdi::TakeTouchedArea(s.dc), {3, 3, 12, 12}));
    EXPECT_EQ(s.ChangedOutside({3, 3, 12, 12}, kUntouched), "");
  }
}

TEST_F(TextTest, MeasuresComeFromTheDisplayFont) {
  HDC dc = CreateCompatibleDC(nullptr);
  SIZE size{};
  EXPECT_TRUE(GetTextExtentPoint(dc, "Kelvo", 5, &size));
  EXPECT_EQ(size.cx, 5 * HeadlessDisplay::kCharWidth);
  EXPECT_EQ(size.cy, HeadlessDisplay::kLineHeight);
  EXPECT_TRUE(GetTextExtentPoint(dc, "Kelvo", 2, &size));
  EXPECT_EQ(size.cx, 2 * HeadlessDisplay::kCharWidth);
  TEXTMETRIC metrics{};
  EXPECT_TRUE(GetTextMetrics(dc, &metrics));
  EXPECT_EQ(metrics.tmHeight, HeadlessDisplay::kLineHeight);
  EXPECT_EQ(metrics.tmAscent, 12);
  EXPECT_EQ(metrics.tmDescent, HeadlessDisplay::kLineHeight - 12);
  EXPECT_EQ(metrics.tmAveCharWidth, HeadlessDisplay::kCharWidth);
}

TEST_F(TextTest, BadArgumentsOrNoDisplayFail) {
  HDC dc = CreateCompatibleDC(nullptr);
  SIZE size{};
  TEXTMETRIC metrics{};
  EXPECT_FALSE(TextOut(dc, 0, 0, "abc", -1));
  EXPECT_FALSE(TextOut(dc, 0, 0, nullptr, 2));
  // No characters means that the text pointer isn't needed, so null succeeds here although it
  // fails with a count of 2.
  EXPECT_TRUE(TextOut(dc, 0, 0, nullptr, 0));
  EXPECT_FALSE(TextOut(nullptr, 0, 0, "abc", 3));
  EXPECT_FALSE(GetTextExtentPoint(dc, "abc", 3, nullptr));
  EXPECT_FALSE(GetTextMetrics(dc, nullptr));
  EXPECT_EQ(SetTextColor(nullptr, 0), CLR_INVALID);
  EXPECT_EQ(SetBkColor(nullptr, 0), CLR_INVALID);
  EXPECT_EQ(SetBkMode(nullptr, OPAQUE), 0);

  // The arguments below are valid, so only the absent font can make these calls fail.
  kelvo::gdi::UseFont(nullptr);
  EXPECT_FALSE(TextOut(dc, 0, 0, "abc", 3));
  EXPECT_FALSE(GetTextExtentPoint(dc, "abc", 3, &size));
  EXPECT_FALSE(GetTextMetrics(dc, &metrics));
}

}  // namespace
