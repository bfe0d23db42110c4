/*
 * Checks when, in what order and with what erasing the window system asks windows to repaint. A
 * shared window procedure appends paint and erase messages to a global log, while the fixture
 * builds a popup with two children and then clears the log, so a case sees just what it caused.
 * Cases invalidate, show, hide or destroy windows, drain the queue and compare the recorded order.
 * The two cases about drawn content read pixels back from the headless screen instead.
 */
#include <vector>

#include <windows.h>

#include "tests/support/headless_system.h"

namespace {

struct Painted {
  HWND window;
  UINT message;
};
std::vector<Painted> log;
bool eraseAnswer = true;

LRESULT PaintingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT || message == WM_ERASEBKGND) log.push_back({window, message});
  // A zero answer tells the system that the background is still to be erased, which BeginPaint
  // then reports in fErase.
  if (message == WM_ERASEBKGND) return eraseAnswer;
  // The default handling of WM_PAINT validates the area. Without it the same paint would be
  // generated again and the loop in Dispatched would not end.
  return DefWindowProc(window, message, wParam, lParam);
}

class Painting : public HeadlessSystem {
 protected:
  Painting() {
    log.clear();
    eraseAnswer = true;
    WNDCLASS wc{};
    wc.lpfnWndProc = PaintingProc;
    wc.lpszClassName = "Painted";
    RegisterClass(&wc);
    top = CreateWindow("Painted", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                       nullptr);
    // The children cover x = 0 ... 39 and 50 ... 89, so a strip of ten pixels between them belongs
    // to the parent alone.
    first = Child(0);
    second = Child(50);
    log.clear();
  }
  HWND Child(int x) {
    return CreateWindow("Painted", "", WS_CHILD | WS_VISIBLE, x, 0, 40, 40, top, nullptr, nullptr);
  }
  std::vector<UINT> Dispatched() {
    std::vector<UINT> out;
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE | PM_NOYIELD)) {
      out.push_back(msg.message);
      DispatchMessage(&msg);
    }
    return out;
  }
  std::vector<HWND> PaintOrder() const {
    std::vector<HWND> out;
    for (const Painted& p : log)
      if (p.message == WM_PAINT) out.push_back(p.window);
    return out;
  }

  HWND top = nullptr;
  HWND first = nullptr;
  HWND second = nullptr;
};

TEST_F(Painting, AShownWindowIsPaintedAtOnceParentFirstThenChildrenFromTheBottom) {
  HWND late = CreateWindow("Painted", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr);
  HWND inner =
      CreateWindow("Painted", "", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, late, nullptr, nullptr);
  HWND upper =
      CreateWindow("Painted", "", WS_CHILD | WS_VISIBLE, 5, 0, 5, 5, late, nullptr, nullptr);
  EXPECT_TRUE(log.empty());  // hidden windows are not painted
  ShowWindow(late, SW_SHOW);
  // Of the two siblings, the one created last is painted first.
  EXPECT_EQ(PaintOrder(), (std::vector<HWND>{late, upper, inner}));
  EXPECT_TRUE(Dispatched().empty());
}

TEST_F(Painting, AnInvalidAreaIsPaintedAtTheYieldOnceAndReachesTheChildrenUnderIt) {
  // The right edge at 45 takes in the first child and part of the gap but stops short of the
  // second child at 50, which must stay unpainted.
  const RECT overFirst{0, 0, 45, 10};
  InvalidateRect(top, &overFirst, FALSE);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Dispatched(), (std::vector<UINT>{WM_PAINT, WM_PAINT}));
  EXPECT_EQ(PaintOrder(), (std::vector<HWND>{top, first}));
  EXPECT_TRUE(Dispatched().empty());
}

TEST_F(Painting, WhatAHiddenOrDestroyedChildCoveredIsPaintedAgain) {
  ShowWindow(first, SW_HIDE);
  EXPECT_EQ(Dispatched(), (std::vector<UINT>{WM_PAINT}));
  DestroyWindow(second);
  EXPECT_EQ(Dispatched(), (std::vector<UINT>{WM_PAINT}));
  // Both paints went to the parent; the remaining sibling does not overlap the uncovered area and
  // is left alone.
  EXPECT_EQ(PaintOrder(), (std::vector<HWND>{top, top}));
}

TEST_F(Painting, BeginPaintErasesOnlyWhenAskedAndReportsAnEraseNotDone) {
  InvalidateRect(first, nullptr, FALSE);
  PAINTSTRUCT paint;
  ASSERT_NE(BeginPaint(first, &paint), nullptr);
  EXPECT_FALSE(paint.fErase);
  // A null rectangle invalidates the whole client area, here 40 pixels wide.
  EXPECT_EQ(paint.rcPaint.right, 40);
  EndPaint(first, &paint);
  EXPECT_TRUE(log.empty());

  eraseAnswer = false;
  InvalidateRect(first, nullptr, TRUE);
  BeginPaint(first, &paint);
  EXPECT_TRUE(paint.fErase);  // the window did not erase
  EndPaint(first, &paint);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].message, static_cast<UINT>(WM_ERASEBKGND));
  // A refused erase does not keep the area invalid: BeginPaint and EndPaint have validated it.
  EXPECT_TRUE(Dispatched().empty());
}

TEST_F(Painting, UpdateWindowPaintsNowWhatIsInvalid) {
  InvalidateRect(second, nullptr, FALSE);
  // The parent has nothing invalid itself, yet updating it reaches the invalid child below it.
  UpdateWindow(top);
  EXPECT_EQ(PaintOrder(), (std::vector<HWND>{second}));
  EXPECT_TRUE(Dispatched().empty());
  EXPECT_FALSE(InvalidateRect(GetDesktopWindow(), nullptr, TRUE));
  EXPECT_FALSE(UpdateWindow(nullptr));
}

TEST_F(Painting, ClassBrushErasesTheBackgroundOfTheWindowSystemsDefault) {
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = "Grey";
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
  RegisterClass(&wc);
  CreateWindow("Grey", "", WS_CHILD | WS_VISIBLE, 100, 50, 20, 20, top, nullptr, nullptr);
  const kelvo::display::PixelBuffer p = screen.Pixels(1);
  // The sample at (110, 60) is ten pixels inside the child placed at (100, 50).
  EXPECT_EQ(p.pixels[60 * p.stride + 110] & 0xFFFFFF, 0x808080u);
}

TEST_F(Painting, StaticTextWrapsAtWordsInItsWidth) {
  const int w = kelvo::display::HeadlessDisplay::kCharWidth;
  const int h = kelvo::display::HeadlessDisplay::kLineHeight;
  // Eight characters hold "aaa bbb", which takes seven; adding " ccc" would need eleven, so the
  // last word moves down.
  CreateWindow("STATIC", "aaa bbb ccc", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 50, 8 * w, 3 * h, top,
               nullptr, nullptr);
  const kelvo::display::PixelBuffer p = screen.Pixels(1);
  const auto ink = [&](int x, int y) {
    return (p.pixels[(50 + y) * p.stride + x] & 0xFFFFFF) == 0;
  };
  EXPECT_TRUE(ink(4 * w + 1, h / 2));  // "bbb" on the first line
  EXPECT_TRUE(ink(1, h + h / 2));      // "ccc" on the second
  EXPECT_FALSE(ink(4 * w + 1, h + h / 2));
  // The control is tall enough for a third line, but the text fills just two.
  EXPECT_FALSE(ink(1, 2 * h + h / 2));
}

}  // namespace
