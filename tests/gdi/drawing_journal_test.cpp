// Drawing on a bitmap waits until its pixels are needed, and a frame that repeats the last one is
// not drawn again: whatever the calls, the pixels read and copied are those of doing each call at
// once, and a repeat that finds its pixels already drawn and shown does no work.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/gdi/gdi_fixture.h"

namespace {

class DrawingJournalTest : public GdiTest {};

constexpr std::uint32_t kMarker = 0x123456;  // a pixel written behind the drawing layer's back

// A bitmap drawn on through a memory context, made and deleted every few frames as the saver
// does, and a plain surface drawn on alike; each frame ends copied onto a screen of each side's
// own, the bitmap's one keeping its record.
struct Twins {
  static constexpr int kWidth = 90;
  static constexpr int kHeight = 12;

  Twins()
      : plain(kWidth, kHeight, {0, 0}, {0, 0, kWidth, kHeight}, 0),
        plainOther(kWidth, kHeight, {0, 0}, {0, 0, kWidth, kHeight}, 0),
        plainShown(kWidth, kHeight, {0, 0}, {0, 0, kWidth, kHeight}, 0),
        shown(kWidth, kHeight) {
    memory = CreateCompatibleDC(nullptr);
    other = CreateCompatibleDC(nullptr);
    SelectObject(other, CreateCompatibleBitmap(other, kWidth, kHeight));
    NewBitmap();
  }

  void NewBitmap() {
    if (bitmap) {
      SelectObject(memory, original);
      DeleteObject(bitmap);
    }
    bitmap = CreateCompatibleBitmap(memory, kWidth, kHeight);
    original = SelectObject(memory, bitmap);
  }

  // The first pixel in which the two sides differ, as "x, y"; empty when none.
  static std::string Difference(HDC a, HDC b) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (GetPixel(a, x, y) != GetPixel(b, x, y))
          return std::to_string(x) + ", " + std::to_string(y);
    return {};
  }

  HDC memory = nullptr;
  HDC other = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ original = nullptr;
  Surface plain;
  Surface plainOther;
  Surface plainShown;
  RecordedSurface shown;
};

TEST_F(DrawingJournalTest, FramesDrawnLaterOrNotAgainLeaveThePixelsOfDrawingAtOnce) {
  std::mt19937 seeds(11);
  Twins twins;
  const HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 100));
  const HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  std::uint32_t frameSeed = 0;
  for (int frame = 0; frame < 4000; ++frame) {
    if (frame == 0 || seeds() % 2) frameSeed = seeds();  // else the last frame again
    std::mt19937 random(frameSeed);
    const auto any = [&](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Black over the left part first: over the whole, a frame draws the same whatever was there.
    const int clearRight = any(0, 2) > 0 ? any(20, Twins::kWidth) : 0;
    const int calls = any(1, 10);
    const RECT band{any(-5, 20), any(-2, 3), any(40, Twins::kWidth + 5), any(6, Twins::kHeight)};
    const auto show = [&](HDC a, HDC shown) {
      BitBlt(shown, band.left, band.top, band.right - band.left, band.bottom - band.top, a,
             band.left, band.top, SRCCOPY);
    };
    std::vector<COLORREF> reads[2];  // by each side, in the middle of its frame
    const auto draw = [&](HDC a, HDC b, HDC shown, std::vector<COLORREF>& read) {
      std::mt19937 calls_random(frameSeed + 1);
      const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(calls_random);
      };
      const RECT cleared{0, 0, clearRight, Twins::kHeight};
      const RECT corner{0, 0, 8, 8};  // the sprite's
      FillRect(a, &cleared, black);
      FillRect(a, &corner, yellow);
      for (int i = 0; i < calls; ++i) {
        const int x = pick(-6, Twins::kWidth), y = pick(-3, Twins::kHeight);
        const int w = pick(0, 40), h = pick(0, Twins::kHeight);
        const RECT box{x, y, x + w, y + h};
        switch (pick(0, 10)) {
          case 0: FillRect(a, &box, black); break;
          case 1: FillRect(a, &box, yellow); break;
          case 2: SetPixel(a, x, y, RGB(80, 80, 80)); break;
          case 3: BitBlt(a, x, y, 8, 8, a, 0, 0, SRCPAINT); break;
          case 4: BitBlt(a, x, y, w, h, a, pick(0, Twins::kWidth), pick(-2, 2), SRCCOPY); break;
          case 5: BitBlt(a, x, y, w, h, nullptr, 0, 0, DSTINVERT); break;
          case 6:
            SetROP2(a, R2_XORPEN);
            Rectangle(a, x, y, x + w, y + h);
            SetROP2(a, R2_COPYPEN);
            break;
          case 7: read.push_back(GetPixel(a, x, y)); break;
          case 8: BitBlt(a, x, y, w, h, b, pick(0, 20), 0, SRCCOPY); break;
          case 9: SetPixel(shown, x, y, RGB(200, 0, 0)); break;  // the screen drawn on
          default: {  // the screen's ink masked, which adds none
            SetROP2(shown, R2_MASKPEN);
            const HGDIOBJ pen = SelectObject(shown, GetStockObject(NULL_PEN));
            const HGDIOBJ brush = SelectObject(shown, yellow);
            Rectangle(shown, x, y, x + w, y + h);
            SelectObject(shown, pen);
            SelectObject(shown, brush);
            SetROP2(shown, R2_COPYPEN);
          }
        }
      }
      show(a, shown);
    };
    draw(twins.memory, twins.other, twins.shown.dc, reads[0]);
    draw(twins.plain.dc, twins.plainOther.dc, twins.plainShown.dc, reads[1]);
    ASSERT_EQ(reads[0], reads[1]) << "frame " << frame;
    if (seeds() % 4 == 0) {  // the bitmap changed by a copy alone, and shown again
      BitBlt(twins.memory, 0, 0, Twins::kWidth, Twins::kHeight, twins.other, 0, 0, SRCCOPY);
      BitBlt(twins.plain.dc, 0, 0, Twins::kWidth, Twins::kHeight, twins.plainOther.dc, 0, 0,
             SRCCOPY);
      show(twins.memory, twins.shown.dc);
      show(twins.plain.dc, twins.plainShown.dc);
    }
    if (seeds() % 3 == 0) twins.NewBitmap();
    if (seeds() % 4 == 0) {  // the other bitmap changes between frames
      const RECT dots{static_cast<int>(seeds() % Twins::kWidth), 2,
                      static_cast<int>(seeds() % Twins::kWidth) + 3, 5};
      FillRect(twins.other, &dots, yellow);
      FillRect(twins.plainOther.dc, &dots, yellow);
    }
    ASSERT_EQ(Twins::Difference(twins.shown.dc, twins.plainShown.dc), "") << "frame " << frame;
    if (seeds() % 2) {  // read at times only, so that drawing waits across frames too
      ASSERT_EQ(Twins::Difference(twins.memory, twins.plain.dc), "") << "frame " << frame;
    }
  }
  DeleteObject(yellow);
}

// The saver's still frame: the same calls on the pixels they drew before draw nothing new and
// copy nothing, so a pixel changed behind the screen's record stays; a new call draws again.
TEST_F(DrawingJournalTest, ARepeatedFrameThatDrawsWhatItFindsIsNoWork) {
  RecordedSurface screen(40, 10);
  HDC memory = CreateCompatibleDC(nullptr);
  SelectObject(memory, CreateCompatibleBitmap(memory, 40, 10));
  const auto frame = [&](int dotX) {
    const RECT all{0, 0, 40, 10};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetPixel(memory, dotX, 4, RGB(80, 80, 80));
    BitBlt(screen.dc, 0, 0, 40, 10, memory, 0, 0, SRCCOPY);
    return kelvo::gdi::TakeTouchedArea(screen.dc);
  };
  EXPECT_EQ(frame(17), (RECT{17, 4, 18, 5}));
  EXPECT_EQ(frame(17), RECT{});
  screen.At(17, 4) = kMarker;
  EXPECT_EQ(frame(17), RECT{});
  EXPECT_EQ(screen.At(17, 4), kMarker);

  EXPECT_EQ(frame(18), (RECT{17, 4, 19, 5}));
  EXPECT_EQ(screen.At(17, 4), 0u);
  EXPECT_EQ(screen.At(18, 4), 0x505050u);
}

// Frames that repeat their calls but not their pixels: each is drawn again, and shows what
// drawing it at once shows.
TEST_F(DrawingJournalTest, ARepeatThatReadsWhatItDidNotDrawFirstIsDrawnAgain) {
  const HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  const HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 100));
  struct Case {
    const char* name;
    void (*frame)(HDC, HBRUSH, HBRUSH);
  };
  const Case cases[] = {
      {"a copy from outside the black, drawn later in the frame",
       [](HDC dc, HBRUSH black, HBRUSH yellow) {
         const RECT left{0, 0, 20, 10};
         const RECT source{30, 0, 35, 5};
         FillRect(dc, &left, black);
         BitBlt(dc, 0, 0, 5, 5, dc, 30, 0, SRCCOPY);
         FillRect(dc, &source, yellow);
       }},
      {"an inversion of what is there",
       [](HDC dc, HBRUSH, HBRUSH) { BitBlt(dc, 2, 2, 6, 3, nullptr, 0, 0, DSTINVERT); }},
      {"the sprite ORed onto itself", [](HDC dc, HBRUSH, HBRUSH yellow) {
         const RECT sprite{0, 0, 8, 8};
         FillRect(dc, &sprite, yellow);
         BitBlt(dc, 4, 0, 8, 8, dc, 0, 0, SRCPAINT);
       }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HDC memory = CreateCompatibleDC(nullptr);
    SelectObject(memory, CreateCompatibleBitmap(memory, 40, 10));
    Surface plain(40, 10, {0, 0}, {0, 0, 40, 10}, 0);
    for (int frame = 0; frame < 3; ++frame) {
      c.frame(memory, black, yellow);
      c.frame(plain.dc, black, yellow);
      ASSERT_EQ(Twins::Difference(memory, plain.dc), "") << "frame " << frame;
    }
  }
  DeleteObject(yellow);
}

}  // namespace
