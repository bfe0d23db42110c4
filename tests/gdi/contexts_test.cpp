/*
 * Checks the rules device contexts keep from creation to deletion: what a memory context starts
 * with, which handles each call accepts, and what is left alive afterwards. The surface tests then
 * check that drawing is moved by the origin, cut to the clip and the target, and gathered into a
 * touched area that is emptied when taken. The tests that compare live counts with fixed numbers
 * rely on starting with nothing alive.
 */
#include <climits>

#include "platform/handles/handle_table.h"
#include "tests/gdi/gdi_fixture.h"

namespace {

using ContextTest = GdiTest;
using kelvo::gdi::test::LiveCounts;

TEST_F(ContextTest, MemoryContextStartsWithStockPenWhiteBrushAndOnePixelBitmap) {
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
  EXPECT_NE(SetPixel(dc, 0, 0, RGB(1, 2, 3)), CLR_INVALID);
  // The starting bitmap holds pixel (0, 0) alone, so x = 1 is already outside.
  EXPECT_EQ(SetPixel(dc, 1, 0, RGB(1, 2, 3)), CLR_INVALID);

  HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(9, 9, 9));
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 4);
  // SelectObject returns the object it replaces, which reveals what the context started with.
  EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
  HGDIOBJ original = SelectObject(dc, bitmap);
  EXPECT_NE(original, nullptr);
  EXPECT_EQ(SelectObject(dc, original), bitmap);
  EXPECT_TRUE(DeleteDC(dc));
}

TEST_F(ContextTest, ModelMustBeNullOrALiveContext) {
  HDC model = CreateCompatibleDC(nullptr);
  HDC fromModel = CreateCompatibleDC(model);
  EXPECT_NE(fromModel, nullptr);
  DeleteDC(model);
  // Null is accepted as a model, but a handle whose context has been deleted is not.
  EXPECT_EQ(CreateCompatibleDC(model), nullptr);
  EXPECT_EQ(CreateCompatibleDC(kelvo::MakeHandle<HDC>(0xFFFF)), nullptr);
}

TEST_F(ContextTest, EachKindOfContextIsDeletedOnlyByItsOwnCall) {
  Surface surface(8, 8, {0, 0}, {0, 0, 8, 8});
  HDC memory = CreateCompatibleDC(nullptr);
  HGDIOBJ brush = CreateSolidBrush(RGB(1, 1, 1));
  EXPECT_FALSE(DeleteDC(surface.dc));
  EXPECT_FALSE(kelvo::gdi::DeleteSurfaceDC(memory));
  // The number of a live brush is passed off as a context, and below a context's number as an
  // object. The kind must be checked at run time, because the C++ type of the handle proves
  // nothing.
  EXPECT_FALSE(DeleteDC(kelvo::MakeHandle<HDC>(kelvo::HandleValue(brush))));
  EXPECT_FALSE(DeleteObject(kelvo::MakeHandle<HGDIOBJ>(kelvo::HandleValue(memory))));
  EXPECT_TRUE(DeleteDC(memory));
  // The first deletion ends the handle, so a second one must fail.
  EXPECT_FALSE(DeleteDC(memory));
  EXPECT_TRUE(DeleteObject(brush));
}

TEST_F(ContextTest, FailureHooksFailExactlyTheNextCalls) {
  kelvo::gdi::test::FailNextMemoryDCs(2);
  EXPECT_EQ(CreateCompatibleDC(nullptr), nullptr);
  EXPECT_EQ(CreateCompatibleDC(nullptr), nullptr);
  EXPECT_NE(CreateCompatibleDC(nullptr), nullptr);

  std::uint32_t pixel = 0;
  kelvo::gdi::test::FailNextSurfaceDCs(1);
  EXPECT_EQ(kelvo::gdi::CreateSurfaceDC({&pixel, 1, 1, 1}, {0, 0}, {0, 0, 1, 1}), nullptr);
  EXPECT_NE(kelvo::gdi::CreateSurfaceDC({&pixel, 1, 1, 1}, {0, 0}, {0, 0, 1, 1}), nullptr);

  HDC dc = CreateCompatibleDC(nullptr);
  // Brushes, pens and bitmaps share one countdown: one of each uses up the three failures, and the
  // next brush is made.
  kelvo::gdi::test::FailNextObjects(3);
  EXPECT_EQ(CreateSolidBrush(0), nullptr);
  EXPECT_EQ(CreatePen(PS_SOLID, 1, 0), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(dc, 2, 2), nullptr);
  EXPECT_NE(CreateSolidBrush(0), nullptr);
  // Two memory contexts, one surface context and one brush are alive; the failed calls add
  // nothing.
  EXPECT_EQ((kelvo::gdi::test::Live()), (LiveCounts{2, 1, 0, 1, 0}));
}

// The saver's frame, over and over: nothing may be left behind.
TEST_F(ContextTest, FrameCyclesLeaveNoContextsOrObjectsBehind) {
  std::vector<std::uint32_t> screen(64 * 48);
  const std::size_t allocationsBefore = kelvo::gdi::test::BitmapAllocations();
  for (int frame = 0; frame < 1000; ++frame) {
    HDC window = kelvo::gdi::CreateSurfaceDC({screen.data(), 64, 48, 64}, {0, 0}, {0, 0, 64, 48});
    HDC memory = CreateCompatibleDC(window);
    // The replaced objects are kept so that they can be selected again before the frame's own are
    // deleted.
    HGDIOBJ oldBitmap = SelectObject(memory, CreateCompatibleBitmap(window, 64, 48));
    HGDIOBJ oldBrush = SelectObject(memory, CreateSolidBrush(RGB(255, 255, 100)));
    HGDIOBJ oldPen = SelectObject(memory, CreatePen(PS_SOLID, 1, RGB(200, 200, 200)));
    Ellipse(memory, 0, 0, 8, 8);
    BitBlt(window, 0, 0, 64, 48, memory, 0, 0, SRCCOPY);
    // Selecting the old bitmap returns the frame's bitmap, which is then no longer in use and can
    // be deleted. The brush and pen go the same way, before the context itself.
    DeleteObject(SelectObject(memory, oldBitmap));
    DeleteObject(SelectObject(memory, oldBrush));
    DeleteObject(SelectObject(memory, oldPen));
    DeleteDC(memory);
    kelvo::gdi::DeleteSurfaceDC(window);
  }
  EXPECT_EQ(kelvo::gdi::test::Live(), LiveCounts{});
  // A thousand frames add a single bitmap allocation, so the storage of a deleted bitmap must be
  // used again by the next one of that size.
  EXPECT_EQ(kelvo::gdi::test::BitmapAllocations(), allocationsBefore + 1);
}

TEST_F(ContextTest, SurfaceDrawsAtItsOriginAndOnlyInsideItsClip) {
  Surface s(10, 10, {2, 3}, {1, 1, 6, 6});
  EXPECT_EQ(SetPixel(s.dc, 0, 0, RGB(255, 0, 0)), RGB(255, 0, 0));
  EXPECT_EQ(s.At(2, 3), 0xFF0000u);
  EXPECT_EQ(GetPixel(s.dc, 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(SetPixel(s.dc, 4, 0, RGB(255, 0, 0)), CLR_INVALID);  // target x 6: outside
  EXPECT_EQ(s.At(6, 3), 0xABCDEFu);
  // This is target pixel (0, 0), which exists but lies outside the clip, so it cannot be read
  // either.
  EXPECT_EQ(GetPixel(s.dc, -2, -3), CLR_INVALID);
}

TEST_F(ContextTest, ClipIsKeptInsideTheTarget) {
  // The clip reaches far beyond the 4 x 4 target. Unless it is cut down to the target, the fill
  // below would write outside the pixels.
  Surface s(4, 4, {0, 0}, {-100, -100, 100, 100});
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT all{-50, -50, 50, 50};
  FillRect(s.dc, &all, red);
  EXPECT_EQ(kelvo::gdi::TakeTouchedArea(s.dc), (RECT{0, 0, 4, 4}));
  for (std::uint32_t p : s.pixels) EXPECT_EQ(p, 0xFF0000u);
}

TEST_F(ContextTest, MalformedTargetsGiveAContextThatDrawsNothing) {
  std::vector<std::uint32_t> pixels(16, 7);
  // In turn: no pixels, rows stored closer together than the width, a negative width, and an empty
  // buffer.
  const kelvo::display::PixelBuffer targets[] = {
      {nullptr, 4, 4, 4}, {pixels.data(), 4, 4, 2}, {pixels.data(), -4, 4, 4}, {}};
  for (const kelvo::display::PixelBuffer& target : targets) {
    HDC dc = kelvo::gdi::CreateSurfaceDC(target, {0, 0}, {0, 0, 4, 4});
    // The caller still gets a live context, on which drawing calls fail or do nothing.
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(SetPixel(dc, 0, 0, 0), CLR_INVALID);
    Rectangle(dc, 0, 0, 4, 4);
    EXPECT_EQ(kelvo::gdi::TakeTouchedArea(dc), RECT{});
    kelvo::gdi::DeleteSurfaceDC(dc);
  }
  for (std::uint32_t p : pixels) EXPECT_EQ(p, 7u);
}

TEST_F(ContextTest, TouchedAreaIsTheBoundingBoxOfWhatChangedSinceLastTaken) {
  Surface s(40, 30, {5, 5}, {0, 0, 40, 30});
  EXPECT_EQ(kelvo::gdi::TakeTouchedArea(s.dc), RECT{});
  SetPixel(s.dc, 1, 2, 0);
  Rectangle(s.dc, 10, 10, 14, 12);
  // The pixel lands at (6, 7), and the rectangle's exclusive corner at (14 + 5, 12 + 5) = (19,
  // 17). The box spans both.
  EXPECT_EQ(kelvo::gdi::TakeTouchedArea(s.dc), (RECT{6, 7, 19, 17}));
  // Taking the area also clears it.
  EXPECT_EQ(kelvo::gdi::TakeTouchedArea(s.dc), RECT{});

  SetPixel(s.dc, 100, 100, 0);  // clipped away: nothing touched
  BitBlt(s.dc, -20, -20, 10, 10, nullptr, 0, 0, BLACKNESS);
  EXPECT_EQ(kelvo::gdi::TakeTouchedArea(s.dc), RECT{});

  BitBlt(s.dc, 30, 20, 50, 50, nullptr, 0, 0, WHITENESS);
  // The block starts at (30 + 5, 20 + 5) = (35, 25) and is cut at the target's edge, (40, 30).
  EXPECT_EQ(kelvo::gdi::TakeTouchedArea(s.dc), (RECT{35, 25, 40, 30}));
  EXPECT_EQ(kelvo::gdi::TakeTouchedArea(kelvo::MakeHandle<HDC>(0xFFFF)), RECT{});
}

TEST_F(ContextTest, DrawingModeTakesOnlyTheSixteenModes) {
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(SetROP2(dc, R2_XORPEN), R2_COPYPEN);
  // Valid modes run from 1 to 16, so 0 can signal a refusal. A refused call leaves the mode as it
  // was, as the GetROP2 below confirms.
  EXPECT_EQ(SetROP2(dc, 0), 0);
  EXPECT_EQ(SetROP2(dc, 17), 0);
  EXPECT_EQ(GetROP2(dc), R2_XORPEN);
  EXPECT_EQ(SetROP2(dc, R2_WHITE), R2_XORPEN);
  EXPECT_EQ(GetROP2(nullptr), 0);
}

}  // namespace
