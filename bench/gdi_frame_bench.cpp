// The saver's frame through the drawing layer, against the same memory work as plain loops.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/surface_dc.h"
#include "platform/gdi/wingdi.h"

namespace {

constexpr COLORREF kSpriteFill = RGB(255, 255, 100);
constexpr COLORREF kSpriteEdge = RGB(200, 200, 200);
constexpr COLORREF kDarkDot = RGB(80, 80, 80);
constexpr RECT kClear{80, 75, 560, 405};  // 480 x 330
// Lies inside kClear, so every pixel copied out was cleared in the same frame. The sprites of
// Cells() span x 116 to 513 and y 201 to 271, well within it, while the sprite's own corner at 0,
// 0 lies outside both rectangles and is neither wiped by the big clear nor shown.
constexpr RECT kBand{87, 76, 559, 404};   // 472 x 328

struct Cell {
  int x;
  int y;
  bool lit;
};

// 10 rows of 40 cells around the middle of a 640 x 480 screen, about half of them lit.
std::vector<Cell> Cells() {
  std::vector<Cell> cells;
  // Two cells of every five are lit, 160 of the 400: in row 0 the remainders for k = 0 to 4 are 0,
  // 3, 1, 4, 2, so k = 0 and k = 2 are lit, and the pattern repeats.
  for (int r = 0; r < 10; ++r)
    for (int k = 0; k < 40; ++k)
      cells.push_back({320 + (k - 20) * 10, 240 + (r - 5) * 7, (r * 7 + k * 3) % 5 < 2});
  return cells;
}

struct Screen {
  Screen(int width, int height)
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}
  // Lends the vector's memory, so the buffer is good only while this Screen lives and its pixels
  // are not resized. Rows follow each other without padding.
  kelvo::display::PixelBuffer Buffer() { return {pixels.data(), width, height, width}; }
  int width;
  int height;
  std::vector<std::uint32_t> pixels;
};

void FrameThroughGdi(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const std::vector<Cell> cells = Cells();
  for (auto _ : state) {
    HDC window =
        kelvo::gdi::CreateSurfaceDC(screen.Buffer(), {0, 0}, {0, 0, screen.width, screen.height});
    HDC memory = CreateCompatibleDC(window);
    HBITMAP bitmap = CreateCompatibleBitmap(window, screen.width, screen.height);
    // A new memory context holds only a 1 x 1 bitmap, so the real one has to go in before anything
    // is drawn. The objects that were selected are kept to be put back at the end.
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    HGDIOBJ oldBrush = SelectObject(memory, GetStockObject(BLACK_BRUSH));
    Rectangle(memory, kClear.left, kClear.top, kClear.right, kClear.bottom);
    // Blackens the sprite's square first: the ellipse leaves the corners alone, and whatever they
    // held would be ORed into the frame with every lit dot.
    Rectangle(memory, 0, 0, 8, 8);
    SelectObject(memory, oldBrush);
    HBRUSH brush = CreateSolidBrush(kSpriteFill);
    HPEN pen = CreatePen(PS_SOLID, 1, kSpriteEdge);
    oldBrush = SelectObject(memory, brush);
    HGDIOBJ oldPen = SelectObject(memory, pen);
    SetROP2(memory, R2_COPYPEN);
    Ellipse(memory, 0, 0, 8, 8);
    // Rows of cells are 7 pixels apart but sprites are 8 high, so vertical neighbours share a row:
    // cells at y 240 and 247 both cover 243. ORing with SRCPAINT keeps the upper dot where a plain
    // copy would lay the black corners over it.
    for (const Cell& c : cells)
      if (c.lit)
        BitBlt(memory, c.x - 4, c.y - 4, 8, 8, memory, 0, 0, SRCPAINT);
      else
        SetPixel(memory, c.x, c.y, kDarkDot);
    BitBlt(window, kBand.left, kBand.top, kBand.right - kBand.left, kBand.bottom - kBand.top,
           memory, kBand.left, kBand.top, SRCCOPY);
    // A drawing object must not be deleted while a context has it selected, so the old ones go
    // back before the deletions.
    SelectObject(memory, oldBitmap);
    SelectObject(memory, oldBrush);
    SelectObject(memory, oldPen);
    DeleteObject(bitmap);
    DeleteDC(memory);
    DeleteObject(brush);
    DeleteObject(pen);
    benchmark::DoNotOptimize(kelvo::gdi::TakeTouchedArea(window));
    kelvo::gdi::DeleteSurfaceDC(window);
    benchmark::ClobberMemory();
  }
}

// The same pixels written with no contexts, handles or clipping: the floor to compare with.
void FramePlainLoops(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Screen frame(screen.width, screen.height);
  const std::vector<Cell> cells = Cells();
  const auto row = [&](Screen& s, int x, int y) { return s.pixels.data() + y * s.width + x; };
  for (auto _ : state) {
    for (int y = kClear.top; y < kClear.bottom; ++y)
      std::fill_n(row(frame, kClear.left, y), kClear.right - kClear.left, 0u);
    for (int y = 0; y < 8; ++y) {
      // Rounds the square into a disc: rows 0 and 7 are 4 pixels wide, rows 1 and 6 are 6, and the
      // four between are the full 8.
      const int inset = y == 0 || y == 7 ? 2 : y == 1 || y == 6 ? 1 : 0;
      std::fill_n(row(frame, 0, y), 8, 0u);
      std::fill_n(row(frame, inset, y), 8 - 2 * inset, 0xFFFF64u);
    }
    for (const Cell& c : cells)
      if (c.lit)
        for (int y = 0; y < 8; ++y) {
          std::uint32_t* d = row(frame, c.x - 4, c.y - 4 + y);
          const std::uint32_t* s = row(frame, 0, y);
          for (int x = 0; x < 8; ++x) d[x] |= s[x];
        }
      else
        *row(frame, c.x, c.y) = 0x505050u;
    for (int y = kBand.top; y < kBand.bottom; ++y)
      std::memcpy(row(screen, kBand.left, y), row(frame, kBand.left, y),
                  sizeof(std::uint32_t) * (kBand.right - kBand.left));
    benchmark::ClobberMemory();
  }
}

void ScreenBitmapCreateDelete(benchmark::State& state) {
  // Made once outside the loop, so that only the bitmap's creation and deletion are timed.
  HDC dc = CreateCompatibleDC(nullptr);
  for (auto _ : state) {
    HBITMAP bitmap = CreateCompatibleBitmap(dc, static_cast<int>(state.range(0)),
                                            static_cast<int>(state.range(1)));
    benchmark::DoNotOptimize(bitmap);
    DeleteObject(bitmap);
  }
  DeleteDC(dc);
}

// The cells and both rectangles stay the same at either size, so the larger one adds only a bigger
// bitmap and longer rows to step over.
BENCHMARK(FrameThroughGdi)->Args({640, 480})->Args({1920, 1080});
BENCHMARK(FramePlainLoops)->Args({640, 480})->Args({1920, 1080});
BENCHMARK(ScreenBitmapCreateDelete)->Args({640, 480})->Args({1920, 1080});

}  // namespace
