// What the drawing layer knows of black pixels: drawing with that knowledge leaves exactly the
// pixels that drawing without it leaves, and work that cannot change a pixel is not done, so it
// touches nothing.
#include <gtest/gtest.h>

#include <random>

#include "tests/gdi/gdi_fixture.h"

namespace {

constexpr std::uint32_t kMarker = 0x123456;  // a pixel the ink map is told nothing of

class InkMapTest : public GdiTest {};

// Two buffers drawn on alike, one as bitmaps that keep an ink map, one as plain surfaces; each
// side copies into a plain surface of its own too, a window's context without a record.
struct Twins {
  static constexpr int kWidth = 600;
  static constexpr int kHeight = 11;

  Twins()
      : plainA(kWidth, kHeight, {0, 0}, {0, 0, kWidth, kHeight}, 0),
        plainB(kWidth, kHeight, {0, 0}, {0, 0, kWidth, kHeight}, 0),
        shownMapped(kWidth, kHeight, {0, 0}, {0, 0, kWidth, kHeight}, kMarker),
        shownPlain(kWidth, kHeight, {0, 0}, {0, 0, kWidth, kHeight}, kMarker) {
    for (HDC* dc : {&mappedA, &mappedB}) {
      *dc = CreateCompatibleDC(nullptr);
      SelectObject(*dc, CreateCompatibleBitmap(*dc, kWidth, kHeight));
    }
  }

  template <class Draw>
  void Both(Draw draw) {
    draw(mappedA, mappedB, shownMapped.dc);
    draw(plainA.dc, plainB.dc, shownPlain.dc);
  }

  // The first pixel in which the two kinds differ, as "x, y"; empty when none.
  std::string Difference(HDC mapped, const Surface& plain) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (GetPixel(mapped, x, y) != GetPixel(plain.dc, x, y))
          return std::to_string(x) + ", " + std::to_string(y);
    return {};
  }

  HDC mappedA = nullptr;
  HDC mappedB = nullptr;
  Surface plainA;
  Surface plainB;
  Surface shownMapped;
  Surface shownPlain;
};

TEST_F(InkMapTest, DrawingKnowingTheBlackPixelsLeavesThePixelsOfDrawingWithout) {
  std::mt19937 random(7);
  const auto any = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  Twins twins;
  const HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  const HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 100));
  for (int step = 0; step < 3000; ++step) {
    const int x = any(-20, Twins::kWidth), y = any(-3, Twins::kHeight);
    const int w = any(0, 300), h = any(0, Twins::kHeight);
    const int kind = any(0, 8);
    const int sx = any(-20, Twins::kWidth), sy = any(-3, 3), near = any(0, 40);
    twins.Both([&](HDC a, HDC b, HDC shown) {
      const RECT box{x, y, x + w, y + h};
      switch (kind) {
        case 0: FillRect(a, &box, black); break;
        case 1: FillRect(a, &box, yellow); break;
        case 2: SetPixel(a, x, y, RGB(80, 80, 80)); break;
        case 3: BitBlt(a, x, y, w, h, b, sx, sy, SRCCOPY); break;
        case 4: BitBlt(a, x, y, w, h, a, near, sy, SRCPAINT); break;
        case 5: BitBlt(a, x, y, w, h, nullptr, 0, 0, BLACKNESS); break;
        case 6: BitBlt(shown, x, y, w, h, a, sx, sy, SRCCOPY); break;
        case 7: BitBlt(b, x, y, w, h, a, sx, sy, SRCCOPY); break;
        default:  // dots far apart, several to a row
          for (int i = 0; i < 400; ++i)
            SetPixel(a, (x + i * 37) % Twins::kWidth, (y + i * 5) % Twins::kHeight,
                     RGB(80, 80, i % 200));
      }
    });
    ASSERT_EQ(twins.Difference(twins.mappedA, twins.plainA), "") << "step " << step;
    ASSERT_EQ(twins.Difference(twins.mappedB, twins.plainB), "") << "step " << step;
    ASSERT_EQ(twins.Difference(twins.shownMapped.dc, twins.shownPlain), "") << "step " << step;
  }
  DeleteObject(yellow);
}

// A surface whose record says all black, over pixels of which one is not: what the drawing
// layer writes and touches shows what it knows.
struct Recorded : RecordedSurface {
  Recorded() : RecordedSurface(40, 10) { At(30, 5) = kMarker; }
};

TEST_F(InkMapTest, BlackOverKnownBlackIsNoWork) {
  Recorded s;
  const RECT all{0, 0, 40, 10};
  FillRect(s.dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(kelvo::gdi::TakeTouchedArea(s.dc), (RECT{}));
  EXPECT_EQ(s.At(30, 5), kMarker);

  SetPixel(s.dc, 3, 2, RGB(1, 2, 3));
  kelvo::gdi::TakeTouchedArea(s.dc);
  FillRect(s.dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(kelvo::gdi::TakeTouchedArea(s.dc), (RECT{3, 2, 4, 3}));  // the pixel only
  EXPECT_EQ(s.At(3, 2), 0u);
  EXPECT_EQ(s.At(30, 5), kMarker);
  EXPECT_TRUE(s.map.MarkedBox().Empty());
}

// Past kMaxSpans rows a span holds a band of rows: a black fill over part of a band must leave
// its ink known, so that a later fill over the rest still writes.
TEST_F(InkMapTest, ATallBufferForgetsABandOnlyWhenAFillCoversItWhole) {
  // Bands of 3 rows, the last of one.
  const int height = 2 * static_cast<int>(kelvo::gdi::InkMap::kMaxSpans) + 2;
  RecordedSurface s(2, height);
  const HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  for (const int y : {1, height - 1}) {
    SCOPED_TRACE(y);
    SetPixel(s.dc, 0, y, RGB(1, 2, 3));
    const RECT above{0, y - 1, 2, y};
    const RECT below{0, y + 1, 2, y + 2};
    FillRect(s.dc, &above, black);
    FillRect(s.dc, &below, black);
    EXPECT_NE(s.At(0, y), 0u);
    const RECT row{0, y, 2, y + 1};
    FillRect(s.dc, &row, black);
    EXPECT_EQ(s.At(0, y), 0u);
  }
  const RECT all{0, 0, 2, height};
  FillRect(s.dc, &all, black);
  EXPECT_TRUE(s.map.MarkedBox().Empty());
}

TEST_F(InkMapTest, ACopyWritesAndTouchesOnlyThePixelsThatDiffer) {
  Recorded s;
  HDC memory = MemoryDC(40, 10);
  struct Case {
    const char* name;
    int x, y;  // a pixel set in the bitmap first, or -1
    RECT touched;
  };
  const Case cases[] = {
      {"black onto black", -1, 0, {}},
      {"one new pixel", 17, 4, {17, 4, 18, 5}},
      {"the same pixel again", 17, 4, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.x >= 0) SetPixel(memory, c.x, c.y, RGB(200, 200, 200));
    BitBlt(s.dc, 0, 0, 40, 10, memory, 0, 0, SRCCOPY);
    EXPECT_EQ(kelvo::gdi::TakeTouchedArea(s.dc), c.touched);
    EXPECT_EQ(s.At(30, 5), kMarker);  // black in the bitmap, black by the record: not copied
  }
  // What the copy brought is known to the surface's record: a black copy now clears it.
  const RECT all{0, 0, 40, 10};
  FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  BitBlt(s.dc, 0, 0, 40, 10, memory, 0, 0, SRCCOPY);
  EXPECT_EQ(kelvo::gdi::TakeTouchedArea(s.dc), (RECT{17, 4, 18, 5}));
  EXPECT_EQ(s.At(17, 4), 0u);
}

}  // namespace
