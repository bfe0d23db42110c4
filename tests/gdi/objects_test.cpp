/*
 * Checks the life of drawing objects: stock objects, creation, selection into a context, deletion
 * and the handles left afterwards. An object passes from its create call into a context through
 * SelectObject, which hands back the one it replaced, and it can be deleted once no context holds
 * it. The tests watch this through return values, pixels, and the hooks that count live objects
 * and bitmap allocations.
 */
#include <climits>

#include "platform/handles/handle_table.h"
#include "tests/gdi/gdi_fixture.h"

namespace {

using ObjectTest = GdiTest;

TEST_F(ObjectTest, StockObjectsAreSharedAndSurviveDeleteObject) {
  // The loop relies on the stock numbers running without a gap from WHITE_BRUSH to NULL_PEN; the
  // numbers just outside that range must give null.
  for (int i = WHITE_BRUSH; i <= NULL_PEN; ++i) {
    SCOPED_TRACE(i);
    HGDIOBJ stock = GetStockObject(i);
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(GetStockObject(i), stock);
    EXPECT_TRUE(DeleteObject(stock));
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, stock);
    EXPECT_NE(previous, nullptr);
    // Getting the stock handle back shows that the DeleteObject above, though it returned TRUE,
    // left the object usable.
    EXPECT_EQ(SelectObject(dc, previous), stock);
    DeleteDC(dc);
  }
  EXPECT_EQ(GetStockObject(-1), nullptr);
  EXPECT_EQ(GetStockObject(NULL_PEN + 1), nullptr);
  EXPECT_EQ(kelvo::gdi::test::Live(), kelvo::gdi::test::LiveCounts{});
}

TEST_F(ObjectTest, StockBrushesHaveTheirColours) {
  const struct {
    int stock;
    COLORREF colour;
  } cases[] = {{WHITE_BRUSH, RGB(255, 255, 255)},
               {LTGRAY_BRUSH, RGB(192, 192, 192)},
               {GRAY_BRUSH, RGB(128, 128, 128)},
               {DKGRAY_BRUSH, RGB(64, 64, 64)},
               {BLACK_BRUSH, RGB(0, 0, 0)}};
  // The starting colour is none of the stock colours, so the first fill cannot pass by leaving the
  // pixel alone.
  HDC dc = MemoryDC(2, 2, RGB(1, 2, 3));
  for (const auto& c : cases) {
    RECT r{0, 0, 1, 1};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(c.stock)));
    EXPECT_EQ(GetPixel(dc, 0, 0), c.colour) << c.stock;
  }
}

TEST_F(ObjectTest, SelectedObjectsAreNotDeletedUntilSelectedOut) {
  HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ objects[] = {CreateSolidBrush(RGB(1, 1, 1)), CreatePen(PS_SOLID, 1, 0),
                             CreateCompatibleBitmap(dc, 3, 3)};
  for (HGDIOBJ object : objects) {
    HGDIOBJ previous = SelectObject(dc, object);
    // A refused delete must leave the object whole: the next line still gets it back from the
    // context, and only then does deleting it succeed. After that the handle is dead for deleting
    // and selecting alike.
    EXPECT_FALSE(DeleteObject(object));
    EXPECT_EQ(SelectObject(dc, previous), object);
    EXPECT_TRUE(DeleteObject(object));
    EXPECT_FALSE(DeleteObject(object));
    EXPECT_EQ(SelectObject(dc, object), nullptr);
  }
}

TEST_F(ObjectTest, ObjectSelectedIntoADeletedContextCanBeDeleted) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBRUSH brush = CreateSolidBrush(0);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 2, 2);
  SelectObject(dc, brush);
  SelectObject(dc, bitmap);
  // Deleting the context lets go of what was selected but does not delete it, so both handles stay
  // valid and remain the caller's to delete.
  DeleteDC(dc);
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_TRUE(DeleteObject(bitmap));
}

TEST_F(ObjectTest, SelectObjectReturnsWhatItReplacedOfTheSameKind) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBRUSH b1 = CreateSolidBrush(1);
  HBRUSH b2 = CreateSolidBrush(2);
  HPEN p1 = CreatePen(PS_SOLID, 1, 1);
  HBITMAP m1 = CreateCompatibleBitmap(dc, 1, 2);
  HBITMAP m2 = CreateCompatibleBitmap(dc, 2, 1);
  HGDIOBJ firstBitmap = SelectObject(dc, m1);
  // The steps build on each other, so their order matters: each expected value is what an earlier
  // step, or the fresh context, left selected for that kind. Brushes, pens and bitmaps are tracked
  // apart, which is why b2 returns b1 although a pen was selected in between. The refused handles
  // at the end return null.
  const struct {
    HGDIOBJ select;
    HGDIOBJ expected;
  } steps[] = {
      {b1, GetStockObject(WHITE_BRUSH)},
      {p1, GetStockObject(BLACK_PEN)},
      {b2, b1},
      {m2, m1},
      {b2, b2},  // selecting what is already there
      {m2, m2},
      {GetStockObject(NULL_PEN), p1},
      {firstBitmap, m2},
      {nullptr, nullptr},
      {kelvo::MakeHandle<HGDIOBJ>(0xFFFF), nullptr},
      {kelvo::MakeHandle<HGDIOBJ>(kelvo::HandleValue(dc)), nullptr},  // a context
  };
  for (const auto& step : steps) EXPECT_EQ(SelectObject(dc, step.select), step.expected);
  EXPECT_EQ(SelectObject(nullptr, b1), nullptr);
}

// A surface context takes no bitmap at all, and a second memory context is refused until the first
// has its original bitmap back.
TEST_F(ObjectTest, BitmapGoesOnlyIntoOneMemoryContextAtATime) {
  Surface surface(4, 4, {0, 0}, {0, 0, 4, 4});
  HDC first = CreateCompatibleDC(nullptr);
  HDC second = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(first, 4, 4);
  EXPECT_EQ(SelectObject(surface.dc, bitmap), nullptr);
  HGDIOBJ original = SelectObject(first, bitmap);
  EXPECT_EQ(SelectObject(second, bitmap), nullptr);
  SelectObject(first, original);
  EXPECT_NE(SelectObject(second, bitmap), nullptr);
}

TEST_F(ObjectTest, CompatibleBitmapSizes) {
  // A zero in either dimension gives a 1 x 1 bitmap, whatever the other is, while a negative one
  // fails. The last two sizes are too large: 100000 x 100000 is 10^10 pixels, a product that no
  // longer fits in 32 bits.
  const struct {
    int width, height;
    bool made;
    int expectWidth, expectHeight;
  } cases[] = {
      {5, 3, true, 5, 3},
      {0, 7, true, 1, 1},
      {7, 0, true, 1, 1},
      {-1, 5, false, 0, 0},
      {5, -1, false, 0, 0},
      {INT_MIN, 1, false, 0, 0},
      {INT_MAX, INT_MAX, false, 0, 0},
      {100000, 100000, false, 0, 0},
  };
  HDC dc = CreateCompatibleDC(nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, c.width, c.height);
    ASSERT_EQ(bitmap != nullptr, c.made);
    if (!bitmap) continue;
    HGDIOBJ previous = SelectObject(dc, bitmap);
    const int w = c.expectWidth, h = c.expectHeight;
    // The size is probed from outside: the last pixel can be set, and one step past it in either
    // direction cannot. For 5 x 3 that is (4, 2) against (5, 2) and (4, 3).
    EXPECT_NE(SetPixel(dc, w - 1, h - 1, 0), CLR_INVALID);
    EXPECT_EQ(SetPixel(dc, w, h - 1, 0), CLR_INVALID);
    EXPECT_EQ(SetPixel(dc, w - 1, h, 0), CLR_INVALID);
    // The bitmap has to be selected out first, or DeleteObject would refuse it.
    SelectObject(dc, previous);
    DeleteObject(bitmap);
  }
  EXPECT_EQ(CreateCompatibleBitmap(nullptr, 4, 4), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(kelvo::MakeHandle<HDC>(0x7777), 4, 4), nullptr);
}

TEST_F(ObjectTest, FreedBitmapStorageIsReusedForTheSameSize) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP first = CreateCompatibleBitmap(dc, 640, 480);
  const std::uint32_t* storage = kelvo::gdi::test::BitmapPixels(first);
  ASSERT_NE(storage, nullptr);
  DeleteObject(first);
  const std::size_t allocations = kelvo::gdi::test::BitmapAllocations();
  for (int i = 0; i < 100; ++i) {
    HBITMAP again = CreateCompatibleBitmap(dc, 640, 480);
    EXPECT_EQ(kelvo::gdi::test::BitmapPixels(again), storage);
    DeleteObject(again);
  }
  EXPECT_EQ(kelvo::gdi::test::BitmapAllocations(), allocations);

  // A bitmap of another size neither takes nor drops the kept 640 x 480 storage. That makes one
  // new allocation; the next bitmap gets the kept storage, and the one after it finds none left
  // and makes the second.
  HBITMAP other = CreateCompatibleBitmap(dc, 320, 240);
  EXPECT_EQ(kelvo::gdi::test::BitmapAllocations(), allocations + 1);
  HBITMAP held = CreateCompatibleBitmap(dc, 640, 480);    // the kept storage
  HBITMAP second = CreateCompatibleBitmap(dc, 640, 480);  // needs fresh storage
  EXPECT_EQ(kelvo::gdi::test::BitmapPixels(held), storage);
  EXPECT_NE(kelvo::gdi::test::BitmapPixels(second), storage);
  EXPECT_EQ(kelvo::gdi::test::BitmapAllocations(), allocations + 2);
  EXPECT_EQ(kelvo::gdi::test::BitmapPixels(kelvo::MakeHandle<HBITMAP>(0xFFFF)), nullptr);
  DeleteObject(other);
}

// Only the solid and null styles are accepted, and a refused style must create nothing, so two
// pens are alive at the end. Width 0 is valid.
TEST_F(ObjectTest, PensTakeSolidOrNullStyle) {
  EXPECT_NE(CreatePen(PS_SOLID, 0, 0), nullptr);
  EXPECT_NE(CreatePen(PS_NULL, 3, 0), nullptr);
  EXPECT_EQ(CreatePen(1, 1, 0), nullptr);
  EXPECT_EQ(CreatePen(-1, 1, 0), nullptr);
  EXPECT_EQ(kelvo::gdi::test::Live().pens, 2);
}

TEST_F(ObjectTest, StaleHandlesStayStaleWhenNewObjectsAreMade) {
  HBRUSH stale = CreateSolidBrush(1);
  DeleteObject(stale);
  // If a freed handle value came straight back, the old handle would name someone else's brush and
  // the delete below would destroy it. The count of 100 shows that it did not.
  for (int i = 0; i < 100; ++i) EXPECT_NE(CreateSolidBrush(2), stale);
  EXPECT_FALSE(DeleteObject(stale));
  EXPECT_EQ(kelvo::gdi::test::Live().brushes, 100);
}

TEST_F(ObjectTest, PointersBeyondSixteenBitsAreNoHandles) {
  HBRUSH brush = CreateSolidBrush(1);
  const auto value = reinterpret_cast<std::uintptr_t>(brush);
  // The low sixteen bits still match the live brush, so a lookup that cut the value down to them
  // would delete it. The delete after this one succeeds only if the brush survived.
  EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(value | 0x10000)));
  EXPECT_TRUE(DeleteObject(brush));
}

}  // namespace
