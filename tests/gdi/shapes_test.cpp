/*
 * Draws rectangles, ellipses and plain fills on a 10 x 8 bitmap and compares what GetPixel reads
 * back with pictures or computed colours. Outlines come from the selected pen and insides from the
 * selected brush, both combined with the existing pixels by the drawing mode; FillRect instead
 * takes its brush as an argument and ignores pen and mode. The selected tools and the mode stay in
 * the context between calls, so loops over cases set what they need again each time.
 */
#include <climits>

#include "tests/gdi/gdi_fixture.h"

namespace {

constexpr COLORREF kBack = RGB(0, 0, 0);
constexpr COLORREF kPen = RGB(200, 200, 200);
constexpr COLORREF kBrush = RGB(255, 255, 100);
const std::map<COLORREF, char> kKey = {{kBack, '.'}, {kPen, 'P'}, {kBrush, 'B'}};

using Rows = std::vector<std::string>;

// A 10 x 8 bitmap with a chosen pen and brush.
class ShapeTest : public GdiTest {
 protected:
  ShapeTest() : dc(MemoryDC(10, 8, kBack)) {}

  // Whatever was selected before is dropped without being deleted, so this suits tools that are
  // stock objects or belong to the fixture.
  void Use(HGDIOBJ pen, HGDIOBJ brush) {
    SelectObject(dc, pen);
    SelectObject(dc, brush);
  }
  Rows Drawn() { return Picture(dc, 10, 8, kKey); }

  HDC dc;
  HPEN pen1 = CreatePen(PS_SOLID, 1, kPen);
  HBRUSH brush = CreateSolidBrush(kBrush);
};

struct RectangleCase {
  const char* name;
  int penWidth;  // 0: the null pen
  bool hollow;   // the null brush
  RECT box;
  Rows expected;
};

TEST_F(ShapeTest, RectangleOutlinesInsideTheBoxAndLeavesOutRightAndBottom) {
  // The box {1, 1, 7, 6} covers x = 1 to 6 and y = 1 to 5. A pen of width 2 takes two pixels
  // inward from each side, so in {0, 0, 8, 7} the brush keeps x = 2 to 5 and y = 2 to 4. In the
  // clipped case the sides fall at x = -2 and 11, off the bitmap, so only the top edge shows the
  // pen.
  const RectangleCase cases[] = {
      {"pen and brush",
       1,
       false,
       {1, 1, 7, 6},
       {"..........", ".PPPPPP...", ".PBBBBP...", ".PBBBBP...", ".PBBBBP...", ".PPPPPP...",
        "..........", ".........."}},
      {"corners given backwards",
       1,
       false,
       {7, 6, 1, 1},
       {"..........", ".PPPPPP...", ".PBBBBP...", ".PBBBBP...", ".PBBBBP...", ".PPPPPP...",
        "..........", ".........."}},
      {"null pen fills to the edges",
       0,
       false,
       {1, 1, 7, 6},
       {"..........", ".BBBBBB...", ".BBBBBB...", ".BBBBBB...", ".BBBBBB...", ".BBBBBB...",
        "..........", ".........."}},
      {"null brush keeps the inside",
       1,
       true,
       {1, 1, 7, 6},
       {"..........", ".PPPPPP...", ".P....P...", ".P....P...", ".P....P...", ".PPPPPP...",
        "..........", ".........."}},
      {"wide pen stays inside",
       2,
       false,
       {0, 0, 8, 7},
       {"PPPPPPPP..", "PPPPPPPP..", "PPBBBBPP..", "PPBBBBPP..", "PPBBBBPP..", "PPPPPPPP..",
        "PPPPPPPP..", ".........."}},
      {"two wide is all outline",
       1,
       false,
       {2, 2, 4, 5},
       {"..........", "..........", "..PP......", "..PP......", "..PP......", "..........",
        "..........", ".........."}},
      {"empty box draws nothing",
       1,
       false,
       {3, 3, 3, 6},
       {"..........", "..........", "..........", "..........", "..........", "..........",
        "..........", ".........."}},
      {"clipped by the bitmap",
       1,
       false,
       {-2, 5, 12, 20},
       {"..........", "..........", "..........", "..........", "..........", "PPPPPPPPPP",
        "BBBBBBBBBB", "BBBBBBBBBB"}},
  };
  for (const RectangleCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(dc, 10, 8, kBack);
    // The null pen is created here instead of taken from stock, so the cleanup below treats both
    // kinds alike.
    HPEN pen = c.penWidth ? CreatePen(PS_SOLID, c.penWidth, kPen) : CreatePen(PS_NULL, 1, kPen);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, c.hollow ? GetStockObject(NULL_BRUSH) : brush);
    EXPECT_TRUE(Rectangle(dc, c.box.left, c.box.top, c.box.right, c.box.bottom));
    EXPECT_EQ(Drawn(), c.expected);
    SelectObject(dc, oldBrush);
    // The pen must be selected out before it can be deleted; SelectObject returns it for that.
    DeleteObject(SelectObject(dc, oldPen));
  }
}

TEST_F(ShapeTest, BlackRectangleWithDefaultPenBlackensEveryPixelOfTheBox) {
  // The bitmap starts in the brush colour so that a box pixel left unpainted, or an outside pixel
  // painted black, would show.
  Fill(dc, 10, 8, kBrush);
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  Rectangle(dc, 2, 1, 9, 7);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x)
      EXPECT_EQ(GetPixel(dc, x, y), x >= 2 && x < 9 && y >= 1 && y < 7 ? kBack : kBrush)
          << x << "," << y;
}

TEST_F(ShapeTest, SpriteDiscIsRoundAndOutlinedByThePen) {
  Use(pen1, brush);
  EXPECT_TRUE(Ellipse(dc, 0, 0, 8, 8));
  // The pen takes the rim of the disc and does not widen it: the rows are 4, 6, 8, 8, 8, 8, 6 and
  // 4 pixels wide, as in the test without a pen. Row 0 lies 3.5 above the centre, where a circle
  // of radius 4 is 1.94 wide to either side, enough for the pixel centres 2.5 to 5.5.
  EXPECT_EQ(Drawn(), (Rows{"..PPPP....", ".PBBBBP...", "PBBBBBBP..", "PBBBBBBP..", "PBBBBBBP..",
                           "PBBBBBBP..", ".PBBBBP...", "..PPPP...."}));
}

TEST_F(ShapeTest, EllipseNullPenFillsTheDiscItself) {
  Use(GetStockObject(NULL_PEN), brush);
  Ellipse(dc, 1, 0, 9, 8);
  EXPECT_EQ(Drawn(), (Rows{"...BBBB...", "..BBBBBB..", ".BBBBBBBB.", ".BBBBBBBB.", ".BBBBBBBB.",
                           ".BBBBBBBB.", "..BBBBBB..", "...BBBB..."}));
}

// Whatever the box, an ellipse keeps inside it and is mirror-symmetric in both directions.
TEST_F(ShapeTest, EllipsesStayInTheirBoxAndAreSymmetric) {
  Use(pen1, brush);
  const RECT boxes[] = {{0, 0, 10, 8}, {1, 1, 4, 7}, {0, 2, 10, 5},
                        {3, 3, 4, 4},  {2, 0, 9, 3}, {0, 0, 2, 2}};
  for (const RECT& b : boxes) {
    SCOPED_TRACE(testing::Message() << b);
    Fill(dc, 10, 8, kBack);
    Ellipse(dc, b.left, b.top, b.right, b.bottom);
    const Rows rows = Drawn();
    bool any = false;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) {
        const char c = rows[y][x];
        if (c == '.') continue;
        any = true;
        // This stops the test before the mirrored lookups below, which stay inside the picture
        // only for a pixel inside the box. In the box {1, 1, 4, 7}, x = 1 mirrors to 1 + 4 - 1 - 1
        // = 3.
        ASSERT_TRUE(x >= b.left && x < b.right && y >= b.top && y < b.bottom);
        EXPECT_EQ(rows[y][b.left + b.right - 1 - x], c);
        EXPECT_EQ(rows[b.top + b.bottom - 1 - y][x], c);
      }
    // Without this, an ellipse that drew nothing would count as symmetric; even the 1 x 1 box must
    // get a pixel.
    EXPECT_TRUE(any);
  }
}

TEST_F(ShapeTest, DrawingModeCombinesPenWithWhatIsThere) {
  // In every colour byte the two values pair their bits in all four ways, 0 and 1 over 0 and 1, so
  // no two modes in the table give the same result. The complements are masked because a pixel has
  // only 24 colour bits.
  constexpr std::uint32_t d = 0x336699;  // as a pixel, 0x00RRGGBB
  constexpr std::uint32_t p = 0x0FF055;
  const struct {
    int mode;
    std::uint32_t expected;
  } cases[] = {
      {R2_BLACK, 0},
      {R2_WHITE, 0xFFFFFF},
      {R2_NOP, d},
      {R2_NOT, ~d & 0xFFFFFF},
      {R2_COPYPEN, p},
      {R2_NOTCOPYPEN, ~p & 0xFFFFFF},
      {R2_XORPEN, d ^ p},
      {R2_NOTXORPEN, ~(d ^ p) & 0xFFFFFF},
      {R2_MERGEPEN, d | p},
      {R2_MASKPEN, d & p},
      {R2_MASKPENNOT, p & ~d},
      {R2_NOTMERGEPEN, ~(d | p) & 0xFFFFFF},
  };
  // A pixel has red in its high colour byte, a COLORREF in its low one, so the bytes are taken
  // apart and put together again by RGB.
  const auto colour = [](std::uint32_t px) {
    return RGB(static_cast<BYTE>(px >> 16), static_cast<BYTE>(px >> 8), static_cast<BYTE>(px));
  };
  HPEN pen = CreatePen(PS_SOLID, 1, colour(p));
  Use(pen, GetStockObject(NULL_BRUSH));
  for (const auto& c : cases) {
    // The mode of the previous round is still set here, so this relies on SetPixel ignoring it:
    // the R2_NOP case expects d right after R2_WHITE.
    SetPixel(dc, 0, 0, colour(d));
    SetROP2(dc, c.mode);
    // A 1 x 1 box is all outline, so the pen alone decides the pixel.
    Rectangle(dc, 0, 0, 1, 1);
    EXPECT_EQ(GetPixel(dc, 0, 0), colour(c.expected)) << "mode " << c.mode;
  }
  SetROP2(dc, R2_XORPEN);  // the brush follows the mode too
  SelectObject(dc, GetStockObject(NULL_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  SetPixel(dc, 0, 0, colour(d));
  Rectangle(dc, 0, 0, 1, 1);
  // White has every colour bit set, so the exclusive or inverts the pixel: 0x336699 becomes
  // 0xCC9966.
  EXPECT_EQ(GetPixel(dc, 0, 0), colour(~d & 0xFFFFFF));
}

TEST_F(ShapeTest, FillRectUsesTheBrushAloneAndDoesNotReorderCorners) {
  Use(pen1, brush);
  // Under this mode a fill that followed the drawing mode would change nothing, and the two white
  // pixels would be missing.
  SetROP2(dc, R2_NOP);
  HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  RECT r{1, 1, 3, 2};
  EXPECT_EQ(FillRect(dc, &r, white), 1);
  RECT backwards{8, 5, 6, 3};
  EXPECT_EQ(FillRect(dc, &backwards, white), 1);
  RECT hollow{0, 0, 10, 8};
  // A null brush counts as success but paints nothing; otherwise this fill of the whole bitmap
  // would wipe out the picture checked below.
  EXPECT_EQ(FillRect(dc, &hollow, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))), 1);
  const std::map<COLORREF, char> key = {{kBack, '.'}, {RGB(255, 255, 255), 'W'}};
  EXPECT_EQ(Picture(dc, 10, 3, key), (Rows{"..........", ".WW.......", ".........."}));
  EXPECT_EQ(FillRect(dc, nullptr, white), 0);
  // A pen's handle is live but of the wrong kind, so it is refused as a brush.
  EXPECT_EQ(FillRect(dc, &r, reinterpret_cast<HBRUSH>(pen1)), 0);
  EXPECT_EQ(FillRect(nullptr, &r, white), 0);
}

}  // namespace
