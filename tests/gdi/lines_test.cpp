/*
 * Draws lines and polygons with a red pen and a blue brush, then compares pixels read back from an
 * 8 x 6 memory bitmap with expected rows of characters. The fixture selects both tools and the
 * tests draw through its one context, whose selected objects and current position carry over from
 * call to call. A table-driven test therefore blackens the bitmap and moves to its start point
 * before drawing a case.
 */
#include <climits>

#include "tests/gdi/gdi_fixture.h"

namespace {

constexpr COLORREF kPen = RGB(255, 0, 0);
constexpr COLORREF kBrush = RGB(0, 0, 255);
const std::map<COLORREF, char> kKey = {{RGB(0, 0, 0), '.'}, {kPen, 'P'}, {kBrush, 'B'}};
using Rows = std::vector<std::string>;

class LineTest : public GdiTest {
 protected:
  LineTest() : dc(MemoryDC(8, 6)) {
    SelectObject(dc, pen);
    SelectObject(dc, brush);
  }
  Rows Drawn() { return Picture(dc, 8, 6, kKey); }

  // The pen and brush are declared ahead of dc so that they exist when the constructor body
  // selects them; the base class has reset the layer before any of the three is made.
  HPEN pen = CreatePen(PS_SOLID, 1, kPen);
  HBRUSH brush = CreateSolidBrush(kBrush);
  HDC dc;
};

// The pixel at the end point belongs to whatever line comes next, so a line from x = 1 to x = 5
// paints x = 1 to 4, and a line to its own start paints nothing. Going up and right, y falls by
// half a pixel a step, 5, 4.5, 4, 3.5, 3, 2.5, and the halves land on the row nearer the end: 5,
// 4, 4, 3, 3, 2.
TEST_F(LineTest, LinesLeaveOutTheirEndPoint) {
  const struct {
    const char* name;
    POINT from, to;
    Rows expected;
  } cases[] = {
      {"right",
       {1, 1},
       {5, 1},
       {"........", ".PPPP...", "........", "........", "........", "........"}},
      {"left",
       {5, 1},
       {1, 1},
       {"........", "..PPPP..", "........", "........", "........", "........"}},
      {"down",
       {2, 0},
       {2, 4},
       {"..P.....", "..P.....", "..P.....", "..P.....", "........", "........"}},
      {"diagonal",
       {0, 0},
       {4, 4},
       {"P.......", ".P......", "..P.....", "...P....", "........", "........"}},
      {"up and right",
       {1, 5},
       {7, 2},
       {"........", "........", "......P.", "....PP..", "..PP....", ".P......"}},
      {"a point",
       {3, 3},
       {3, 3},
       {"........", "........", "........", "........", "........", "........"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(dc, 8, 6, RGB(0, 0, 0));
    MoveToEx(dc, c.from.x, c.from.y, nullptr);
    EXPECT_TRUE(LineTo(dc, c.to.x, c.to.y));
    EXPECT_EQ(Drawn(), c.expected);
  }
}

TEST_F(LineTest, CurrentPositionFollowsTheLines) {
  POINT previous{-1, -1};
  MoveToEx(dc, 1, 1, &previous);
  EXPECT_EQ(previous.x, 0);
  EXPECT_EQ(previous.y, 0);
  LineTo(dc, 6, 1);
  LineTo(dc, 6, 4);
  // LineTo has to move the position under a null pen too: the last line then starts at (1, 4) and
  // paints rows 4, 3 and 2 of column 1, while row 4 between the two columns stays black.
  SelectObject(dc, GetStockObject(NULL_PEN));
  LineTo(dc, 1, 4);  // moves without drawing
  SelectObject(dc, pen);
  LineTo(dc, 1, 1);
  MoveToEx(dc, 0, 0, &previous);
  EXPECT_EQ(previous.x, 1);
  EXPECT_EQ(previous.y, 1);
  EXPECT_EQ(Drawn(),
            (Rows{"........", ".PPPPPP.", ".P....P.", ".P....P.", ".P......", "........"}));
  EXPECT_FALSE(LineTo(nullptr, 1, 1));
  EXPECT_FALSE(MoveToEx(nullptr, 1, 1, nullptr));
}

// Only the part inside the bitmap is walked, and it lands where the whole line would put it.
TEST_F(LineTest, LinesFromFarOutsideCrossTheBitmapWhereTheyShould) {
  // The spans from INT_MIN to INT_MAX are 2^32 - 1 long, more than an int holds. The shallow line
  // climbs 1000 rows over 2000000 columns, so at x = 0 it has reached -498 + 500 = 2, and it stays
  // on row 2 across the bitmap.
  const struct {
    const char* name;
    POINT from, to;
    Rows expected;
  } cases[] = {
      {"row across everything",
       {INT_MIN, 3},
       {INT_MAX, 3},
       {"........", "........", "........", "PPPPPPPP", "........", "........"}},
      {"column back up",
       {5, INT_MAX},
       {5, INT_MIN},
       {".....P..", ".....P..", ".....P..", ".....P..", ".....P..", ".....P.."}},
      {"corner to corner",
       {INT_MIN, INT_MIN},
       {INT_MAX, INT_MAX},
       {"P.......", ".P......", "..P.....", "...P....", "....P...", ".....P.."}},
      {"shallow through the middle",
       {-1000000, -498},
       {1000000, 502},
       {"........", "........", "PPPPPPPP", "........", "........", "........"}},
      {"passing by",
       {INT_MIN, -1},
       {INT_MAX, -1},
       {"........", "........", "........", "........", "........", "........"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(dc, 8, 6, RGB(0, 0, 0));
    MoveToEx(dc, c.from.x, c.from.y, nullptr);
    LineTo(dc, c.to.x, c.to.y);
    EXPECT_EQ(Drawn(), c.expected);
  }
}

// The outline closes itself from the last point to the first and runs through the given corners,
// so column 5 and row 4 are painted, unlike a Rectangle with the same numbers.
TEST_F(LineTest, PolygonIsFilledAndOutlined) {
  const POINT square[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
  EXPECT_TRUE(Polygon(dc, square, 4));
  EXPECT_EQ(Drawn(),
            (Rows{"........", ".PPPPP..", ".PBBBP..", ".PBBBP..", ".PPPPP..", "........"}));
}

TEST_F(LineTest, PolygonWithoutPenShowsItsFillRule) {
  SelectObject(dc, GetStockObject(NULL_PEN));
  // The picture matches a fill of the pixels whose centres lie inside. On row 0 the slanted edge
  // is at 8 - 0.5 * 8 / 6 = 7.33, which takes in the centres 0.5 to 6.5, seven pixels; on row 3 it
  // is at 3.33, which leaves three.
  const POINT triangle[] = {{0, 0}, {8, 0}, {0, 6}};
  Polygon(dc, triangle, 3);
  EXPECT_EQ(Drawn(),
            (Rows{"BBBBBBB.", "BBBBBB..", "BBBBB...", "BBB.....", "BB......", "B......."}));

  // Two overlapping squares: the overlap is outside under the alternate rule.
  Fill(dc, 8, 6, RGB(0, 0, 0));
  const POINT twice[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0},
                         {6, 2}, {2, 2}, {2, 6}, {6, 6}, {6, 2}};
  Polygon(dc, twice, 10);
  // Row 3 crosses edges at x = 0, 2, 4 and 6, so it is inside from 0 to 2, outside to 4 and inside
  // again to 6. The edges joining the squares end at y = 2 and do not reach it.
  EXPECT_EQ(Drawn()[3], "BB..BB..");
}

TEST_F(LineTest, PolygonFromHugeCoordinatesCoversTheBitmap) {
  SelectObject(dc, GetStockObject(NULL_PEN));
  const POINT huge[] = {
      {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
  Polygon(dc, huge, 4);
  for (const std::string& row : Drawn()) EXPECT_EQ(row, "BBBBBBBB");
}

TEST_F(LineTest, PolygonNeedsTwoPoints) {
  const POINT one[] = {{1, 1}};
  EXPECT_FALSE(Polygon(dc, one, 1));
  EXPECT_FALSE(Polygon(dc, nullptr, 3));
  EXPECT_FALSE(Polygon(nullptr, one, 1));
  EXPECT_FALSE(Polygon(dc, one, -5));
  // Two points make a line there and back: the way out leaves out x = 4, and the closing line
  // starts on it.
  const POINT two[] = {{1, 1}, {4, 1}};
  EXPECT_TRUE(Polygon(dc, two, 2));
  EXPECT_EQ(Drawn()[1], ".PPPP...");
}

}  // namespace
