// Whatever the arguments, nothing outside a context's clip changes, and a bad handle changes
// nothing at all.
#include <climits>
#include <functional>

#include "platform/display/headless/headless_display.h"
#include "platform/handles/handle_table.h"
#include "tests/gdi/gdi_fixture.h"

namespace {

// This must equal the default fill of Surface, because the bad-handle test makes its surface
// without naming a fill and then compares with this value.
constexpr std::uint32_t kUntouched = 0xABCDEF;
// Leaves a margin inside the 64 x 48 test surface, 16 columns on either side and 12 rows above and
// below, so that a stray write lands in the buffer where it can be seen.
constexpr RECT kClip{16, 12, 48, 36};

// A named call with extreme arguments. It gets only the context, so the same list runs on surfaces
// and on memory bitmaps.
struct HostileCall {
  const char* name;
  std::function<void(HDC)> call;
};

const POINT kHugePolygon[] = {{INT_MIN, 0}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {0, INT_MAX}};

const HostileCall kCalls[] = {
    {"Rectangle over everything",
     [](HDC dc) { Rectangle(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX); }},
    {"Rectangle at the far end",
     [](HDC dc) { Rectangle(dc, INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX); }},
    {"Rectangle backwards", [](HDC dc) { Rectangle(dc, INT_MAX, INT_MAX, INT_MIN, INT_MIN); }},
    {"Ellipse over everything", [](HDC dc) { Ellipse(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX); }},
    {"Ellipse thin and huge", [](HDC dc) { Ellipse(dc, INT_MIN, 10, INT_MAX, 12); }},
    {"wide pen",
     [](HDC dc) {
       HGDIOBJ old = SelectObject(dc, CreatePen(PS_SOLID, INT_MAX, RGB(1, 2, 3)));
       Rectangle(dc, -5, -5, 100, 100);
       Ellipse(dc, -5, -5, 100, 100);
       // SelectObject returns the wide pen as it puts the old one back, and only then can the pen
       // be deleted.
       DeleteObject(SelectObject(dc, old));
     }},
    {"FillRect over everything",
     [](HDC dc) {
       RECT all{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
       FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
     }},
    {"SetPixel at the ends",
     [](HDC dc) {
       // With the origin at (8, 6) the middle values straddle the clip's edges: x = 7 and 8 become
       // 15 and 16 around the left edge, 39 and 40 become 47 and 48 around the right. In y, 5 and
       // 6 become 11 and 12, 29 and 30 become 35 and 36.
       for (int x : {INT_MIN, 7, 8, 39, 40, INT_MAX})
         for (int y : {INT_MIN, 5, 6, 29, 30, INT_MAX}) SetPixel(dc, x, y, RGB(1, 1, 1));
     }},
    {"BitBlt huge sizes",
     [](HDC dc) { BitBlt(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX, nullptr, 0, 0, WHITENESS); }},
    {"BitBlt from the far end",
     [](HDC dc) {
       // Position plus size passes INT_MAX here, even before an origin is added.
       BitBlt(dc, INT_MAX - 2, INT_MAX - 2, INT_MAX, INT_MAX, nullptr, 0, 0, BLACKNESS);
     }},
    {"BitBlt negative sizes",
     [](HDC dc) { BitBlt(dc, 30, 20, -100, INT_MIN, nullptr, 0, 0, WHITENESS); }},
    {"BitBlt onto itself from afar",
     [](HDC dc) {
       // Source and destination are the same pixels, so clipping has to move both rectangles
       // together. In the second call a pixel takes from 10 columns to its right and 10 rows
       // above; in the third, from 10 columns to its left and 10 rows above.
       BitBlt(dc, -100, -100, INT_MAX, INT_MAX, dc, INT_MIN, INT_MAX, SRCCOPY);
       BitBlt(dc, -20, -20, 100, 100, dc, -10, -30, SRCPAINT);
       BitBlt(dc, 5, 5, INT_MAX, INT_MAX, dc, -5, -5, SRCINVERT);
     }},
    {"LineTo across everything",
     [](HDC dc) {
       MoveToEx(dc, INT_MIN, INT_MIN, nullptr);
       // Each line starts where the one before ended, so the three cross the whole int range along
       // both diagonals and the bottom.
       LineTo(dc, INT_MAX, INT_MAX);
       LineTo(dc, INT_MIN, INT_MAX);
       LineTo(dc, INT_MAX, INT_MIN + 1);
     }},
    {"Polygon huge", [](HDC dc) { Polygon(dc, kHugePolygon, 4); }},
    {"TextOut everywhere",
     [](HDC dc) {
       for (int x : {INT_MIN, -20, 0, 30, INT_MAX - 3})
         for (int y : {INT_MIN, -10, 0, 25, INT_MAX}) TextOut(dc, x, y, "clock", 5);
     }},
    {"R2_NOT everything",
     [](HDC dc) {
       // Inverting shows up on whatever it hits: 0xABCDEF would turn into 0x543210.
       SetROP2(dc, R2_NOT);
       Rectangle(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
       SetROP2(dc, R2_COPYPEN);
     }},
};

// Lends the display's font to the drawing layer for the TextOut calls. The destructor body takes
// it back before the member screen, which owns the font, is destroyed.
class SafetyTest : public GdiTest {
 protected:
  SafetyTest() { kelvo::gdi::UseFont(&screen.Font()); }
  ~SafetyTest() override { kelvo::gdi::UseFont(nullptr); }

  kelvo::display::HeadlessDisplay screen{640, 480};
};

TEST_F(SafetyTest, NothingOutsideTheClipChangesWhateverTheArguments) {
  // The first origin puts the clip within reach of small coordinates, and the second shifts them
  // far to the left. The last two make origin plus coordinate leave the int range, as in INT_MAX +
  // INT_MAX.
  const POINT origins[] = {{8, 6}, {-1000, 3}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}};
  for (const POINT& origin : origins)
    for (const HostileCall& c : kCalls) {
      SCOPED_TRACE(testing::Message() << c.name << " from origin " << origin.x << ", " << origin.y);
      // A new surface for each call ties a failure to one call and one origin.
      Surface s(64, 48, origin, kClip, kUntouched);
      c.call(s.dc);
      // The touched area is held against the clip in buffer coordinates, without the origin. It is
      // checked apart from the pixels, since a call could report too large an area while writing
      // nothing outside.
      const RECT touched = kelvo::gdi::TakeTouchedArea(s.dc);
      EXPECT_TRUE(Within(touched, kClip)) << touched;
      EXPECT_EQ(s.ChangedOutside(kClip, kUntouched), "");
    }
}

// The same calls on a memory context stay within its bitmap (checked by the address sanitizer).
TEST_F(SafetyTest, MemoryContextsStayInsideTheirBitmap) {
  for (const HostileCall& c : kCalls) {
    SCOPED_TRACE(c.name);
    HDC dc = MemoryDC(5, 3, RGB(9, 9, 9));
    c.call(dc);
    DeleteDC(dc);
  }
}

TEST_F(SafetyTest, BadHandlesFailAndChangeNothing) {
  HDC deleted = CreateCompatibleDC(nullptr);
  DeleteDC(deleted);
  HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
  // The ways a handle can be wrong: null, a context already deleted, a value that names nothing,
  // an object of another kind, and a value wider than sixteen bits.
  const HDC bad[] = {nullptr, deleted, kelvo::MakeHandle<HDC>(0xFFFF),
                     kelvo::MakeHandle<HDC>(kelvo::HandleValue(brush)),
                     reinterpret_cast<HDC>(std::uintptr_t{0x12345678})};
  Surface s(8, 8, {0, 0}, {0, 0, 8, 8});
  RECT r{0, 0, 8, 8};
  POINT points[] = {{0, 0}, {8, 0}, {0, 8}};
  SIZE size{};
  TEXTMETRIC metrics{};
  for (HDC dc : bad) {
    SCOPED_TRACE(kelvo::HandleValue(dc));
    EXPECT_FALSE(Rectangle(dc, 0, 0, 8, 8));
    EXPECT_FALSE(Ellipse(dc, 0, 0, 8, 8));
    EXPECT_EQ(FillRect(dc, &r, brush), 0);
    EXPECT_EQ(SetPixel(dc, 1, 1, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(dc, 1, 1), CLR_INVALID);
    EXPECT_FALSE(BitBlt(dc, 0, 0, 8, 8, s.dc, 0, 0, SRCCOPY));
    // The bad context is the source here, and the good destination must stay as it was.
    EXPECT_FALSE(BitBlt(s.dc, 0, 0, 8, 8, dc, 0, 0, SRCCOPY));
    EXPECT_FALSE(LineTo(dc, 5, 5));
    EXPECT_FALSE(Polygon(dc, points, 3));
    EXPECT_FALSE(TextOut(dc, 0, 0, "x", 1));
    EXPECT_FALSE(GetTextExtentPoint(dc, "x", 1, &size));
    EXPECT_FALSE(GetTextMetrics(dc, &metrics));
    EXPECT_EQ(SetROP2(dc, R2_NOT), 0);
    EXPECT_EQ(SelectObject(dc, brush), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(dc, 2, 2), nullptr);
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_FALSE(kelvo::gdi::DeleteSurfaceDC(dc));
  }
  for (std::uint32_t p : s.pixels) EXPECT_EQ(p, kUntouched);
  // The two ones are what the test itself still holds, the brush and the surface's context. So no
  // failed call made an object, and DeleteDC on the brush's handle did not delete the brush.
  EXPECT_EQ((kelvo::gdi::test::Live()), (kelvo::gdi::test::LiveCounts{0, 1, 0, 1, 0}));
}

}  // namespace
