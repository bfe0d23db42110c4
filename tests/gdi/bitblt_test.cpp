/*
 * Compares BitBlt with results worked out without it: constants for single pixels, and plain loops
 * over whole bitmaps for clipping and overlap. The larger tests fill a bitmap with Numbered, take
 * a Snapshot before the transfer, build the expected pixels from that copy and compare them with a
 * second Snapshot. Pixels are handled as 0xRRGGBB numbers, and ColourOf and PixelOf convert them
 * to and from COLORREF. The last test does the same through a window surface, where an origin and
 * a clip also apply.
 */
#include <climits>
#include <functional>

#include "platform/handles/handle_table.h"
#include "tests/gdi/gdi_fixture.h"

namespace {

// A complement also sets the eight bits above the colour: ~0x123456 is 0xFFEDCBA9, and the mask
// leaves 0xEDCBA9.
constexpr std::uint32_t kMask = 0xFFFFFF;

// COLORREF keeps red in its lowest byte, so 0x123456 becomes 0x563412. The casts to BYTE drop the
// bits above each channel.
COLORREF ColourOf(std::uint32_t px) {
  return RGB(static_cast<BYTE>(px >> 16), static_cast<BYTE>(px >> 8), static_cast<BYTE>(px));
}
std::uint32_t PixelOf(COLORREF c) {
  return (std::uint32_t{GetRValue(c)} << 16) | (std::uint32_t{GetGValue(c)} << 8) | GetBValue(c);
}

using Combine = std::function<std::uint32_t(std::uint32_t d, std::uint32_t s)>;

// The raster operations of source and destination alone, with what each makes of a pixel.
const struct {
  DWORD rop;
  // Takes the destination pixel first, then the source pixel.
  Combine op;
} kSourceRops[] = {
    {SRCCOPY, [](std::uint32_t, std::uint32_t s) { return s; }},
    {SRCPAINT, [](std::uint32_t d, std::uint32_t s) { return d | s; }},
    {SRCAND, [](std::uint32_t d, std::uint32_t s) { return d & s; }},
    {SRCINVERT, [](std::uint32_t d, std::uint32_t s) { return d ^ s; }},
};

// Since no two pixels of a numbered bitmap are alike, a pixel fetched from the wrong place shows
// up as a wrong value.
class BitBltTest : public GdiTest {
 protected:
  // A bitmap whose every pixel differs: (y << 8) | x, tinted.
  HDC Numbered(int width, int height, std::uint32_t tint) {
    HDC dc = MemoryDC(width, height);
    // With the tint 0xA05000, pixel (3, 2) is 0xA05000 ^ 0x000203 = 0xA05203. Pixels stay distinct
    // while neither side exceeds 256.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        SetPixel(dc, x, y, ColourOf(tint ^ ((static_cast<std::uint32_t>(y) << 8) | x)));
    return dc;
  }
  static std::vector<std::uint32_t> Snapshot(HDC dc, int width, int height) {
    // Goes row by row, so pixel (x, y) lies at y * width + x, the index the tests use.
    std::vector<std::uint32_t> out;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) out.push_back(PixelOf(GetPixel(dc, x, y)));
    return out;
  }
};

TEST_F(BitBltTest, RasterOperationsCombineSourceDestinationAndBrush) {
  // The values share some bits and differ in others, so each operation gives its own result: s | d
  // is 0x1F3F5F, s & d is 0x020406, s ^ d is 0x1D3B59 and p & s is 0x002012.
  constexpr std::uint32_t s = 0x123456, d = 0x0F0F0F, p = 0x00AA33;
  const struct {
    const char* name;
    DWORD rop;
    std::uint32_t expected;
  } cases[] = {
      {"SRCCOPY", SRCCOPY, s},
      {"SRCPAINT", SRCPAINT, s | d},
      {"SRCAND", SRCAND, s & d},
      {"SRCINVERT", SRCINVERT, s ^ d},
      {"NOTSRCCOPY", NOTSRCCOPY, ~s & kMask},
      {"DSTINVERT", DSTINVERT, ~d & kMask},
      {"PATCOPY", PATCOPY, p},
      {"BLACKNESS", BLACKNESS, 0},
      {"WHITENESS", WHITENESS, kMask},
      {"MERGECOPY", 0x00C000CA, p & s},
  };
  HDC source = MemoryDC(3, 3, ColourOf(s));
  HDC dest = MemoryDC(3, 3);
  HBRUSH brush = CreateSolidBrush(ColourOf(p));
  SelectObject(dest, brush);
  for (const auto& c : cases) {
    // Each case leaves its result at (1, 1), and some operations read the destination, so it must
    // be refilled first.
    Fill(dest, 3, 3, ColourOf(d));
    EXPECT_TRUE(BitBlt(dest, 1, 1, 1, 1, source, 0, 0, c.rop)) << c.name;
    EXPECT_EQ(GetPixel(dest, 1, 1), ColourOf(c.expected)) << c.name;
    // The transfer covers one pixel only, so its neighbour must keep the fill.
    EXPECT_EQ(GetPixel(dest, 0, 0), ColourOf(d)) << c.name;
  }
}

TEST_F(BitBltTest, OnlyOperationsThatReadTheSourceNeedOne) {
  HDC dest = MemoryDC(2, 2, RGB(5, 5, 5));
  // A deleted context stands for a handle that was once valid, as opposed to null.
  HDC gone = CreateCompatibleDC(nullptr);
  DeleteDC(gone);
  EXPECT_FALSE(BitBlt(dest, 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(dest, 0, 0, 2, 2, gone, 0, 0, SRCPAINT));
  // A refused transfer must leave the destination as it was.
  EXPECT_EQ(GetPixel(dest, 0, 0), RGB(5, 5, 5));
  EXPECT_TRUE(BitBlt(dest, 0, 0, 2, 2, nullptr, 0, 0, BLACKNESS));
  EXPECT_EQ(GetPixel(dest, 1, 1), RGB(0, 0, 0));
  // An operation that needs no source still needs a live destination.
  EXPECT_FALSE(BitBlt(gone, 0, 0, 2, 2, nullptr, 0, 0, BLACKNESS));
  EXPECT_FALSE(BitBlt(nullptr, 0, 0, 2, 2, dest, 0, 0, SRCCOPY));
}

// Every case against a pixel-by-pixel reference, which clips in 64 bits.
TEST_F(BitBltTest, ClipsAgainstSourceAndDestinationWhateverTheArguments) {
  // All four sides differ, so mixing up width with height, or source with destination, changes the
  // result.
  constexpr int dw = 8, dh = 6, sw = 7, sh = 5;
  // The cases cross the edges of both bitmaps, reach the limits of int and include empty and
  // negative sizes. For example, {-3, -2, 6, 5, 0, 0} reaches only destination columns 0 to 2 and
  // rows 0 to 2, taken from source columns 3 to 5 and rows 2 to 4.
  const struct {
    int x, y, w, h, sx, sy;
  } cases[] = {
      {2, 1, 4, 3, 0, 0},
      {-3, -2, 6, 5, 0, 0},
      {5, 4, 100, 100, 0, 0},
      {0, 0, 8, 6, 5, 3},
      {0, 0, 8, 6, -4, -2},
      {-1, -1, INT_MAX, INT_MAX, -1, -1},
      {0, 0, INT_MAX, INT_MAX, 0, 0},
      {INT_MAX - 2, 0, INT_MAX, 6, 0, 0},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MIN},
      {-2, -1, INT_MAX, INT_MAX, INT_MIN + 5, 0},
      {1, 1, 3, 3, INT_MAX, INT_MAX},
      {1, 1, 3, 3, INT_MIN, INT_MIN},
      {3, 2, 4, 4, INT_MAX - 1, 1},
      {0, 0, -5, 4, 0, 0},
      {4, 0, INT_MIN, 3, 0, 0},
      {4, 4, 3, 0, 0, 0},
  };
  HDC source = Numbered(sw, sh, 0xA05000);
  const std::vector<std::uint32_t> src = Snapshot(source, sw, sh);
  for (const auto& rop : kSourceRops)
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << std::hex << rop.rop << std::dec << ": " << c.x << ", " << c.y << ", " << c.w
                   << " x " << c.h << " from " << c.sx << ", " << c.sy);
      HDC dest = Numbered(dw, dh, 0x0B0A00);
      const std::vector<std::uint32_t> before = Snapshot(dest, dw, dh);
      // A transfer that is clipped away entirely, or has no positive size, still succeeds.
      EXPECT_TRUE(BitBlt(dest, c.x, c.y, c.w, c.h, source, c.sx, c.sy, rop.rop));
      const std::vector<std::uint32_t> after = Snapshot(dest, dw, dh);
      for (std::int64_t y = 0; y < dh; ++y)
        for (std::int64_t x = 0; x < dw; ++x) {
          // x is already 64 bits wide, so x - c.x is computed exactly; in int, 0 - INT_MIN would
          // overflow.
          const std::int64_t fx = x - c.x + std::int64_t{c.sx};
          const std::int64_t fy = y - c.y + std::int64_t{c.sy};
          const bool inside = x >= c.x && x < std::int64_t{c.x} + c.w && y >= c.y &&
                              y < std::int64_t{c.y} + c.h && fx >= 0 && fx < sw && fy >= 0 &&
                              fy < sh;
          const std::uint32_t d = before[y * dw + x];
          // The source is indexed only when the pixel is inside, as fx or fy may be negative or
          // past the end otherwise.
          const std::uint32_t expected = inside ? rop.op(d, src[fy * sw + fx]) : d;
          ASSERT_EQ(after[y * dw + x], expected) << "at " << x << ", " << y;
        }
      DeleteDC(dest);
    }
}

// The result must be as if the source were read in full before anything is written.
TEST_F(BitBltTest, OverlappingTransferWithinOneContextInEveryDirection) {
  // The block and its shifts stay within the bitmap: columns run from 3 - 3 = 0 up to 3 + 4 + 5 =
  // 12, exclusive. Nothing is clipped, so the indices below need no checks.
  constexpr int w = 12, h = 10, left = 3, top = 3, bw = 5, bh = 4;
  const POINT shifts[] = {{1, 0},   {-1, 0}, {0, 1},  {0, -1}, {2, 2},
                          {-2, -2}, {3, -1}, {-3, 1}, {4, 0},  {0, 0}};
  for (const auto& rop : kSourceRops)
    for (const POINT& shift : shifts) {
      SCOPED_TRACE(testing::Message()
                   << std::hex << rop.rop << std::dec << " by " << shift.x << ", " << shift.y);
      HDC dc = Numbered(w, h, 0x400000);
      std::vector<std::uint32_t> expected = Snapshot(dc, w, h);
      // The loop reads from this untouched copy. Reading from expected would, for a shift of (1,
      // 0), spread the block's first column across it.
      const std::vector<std::uint32_t> before = expected;
      for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
          // For the shift (1, 0), the block's first pixel goes from index 3 * 12 + 3 = 39 to 40.
          const int to = (top + shift.y + y) * w + left + shift.x + x;
          expected[to] = rop.op(before[to], before[(top + y) * w + left + x]);
        }
      BitBlt(dc, left + shift.x, top + shift.y, bw, bh, dc, left, top, rop.rop);
      EXPECT_EQ(Snapshot(dc, w, h), expected);
      DeleteDC(dc);
    }
}

// The saver's sprite pass: black sprite pixels leave what is there.
TEST_F(BitBltTest, PaintingTheCornerSpriteOntoItsOwnBitmap) {
  HDC dc = MemoryDC(20, 12);
  HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 100));
  HPEN grey = CreatePen(PS_SOLID, 1, RGB(200, 200, 200));
  SelectObject(dc, yellow);
  SelectObject(dc, grey);
  Ellipse(dc, 0, 0, 8, 8);
  SetPixel(dc, 12, 4, RGB(80, 80, 80));
  BitBlt(dc, 9, 1, 8, 8, dc, 0, 0, SRCPAINT);
  // Sprite pixel (3, 3) lands here: 255 | 80 stays 255, and 100 | 80 is 116.
  EXPECT_EQ(GetPixel(dc, 12, 4), RGB(255, 255, 116));  // inside the disc: ORed
  EXPECT_EQ(GetPixel(dc, 9, 1), RGB(0, 0, 0));         // the sprite's black corner
  EXPECT_EQ(GetPixel(dc, 11, 1), RGB(200, 200, 200));  // its outline
}

TEST_F(BitBltTest, TransfersBetweenSurfaceAndMemoryHonourOriginsAndClips) {
  // The origin is (4, 3), and the clip is given in the window's own pixels, not relative to that
  // origin.
  Surface window(30, 20, {4, 3}, {6, 5, 20, 15});
  HDC frame = Numbered(16, 12, 0x300000);
  EXPECT_TRUE(BitBlt(window.dc, 0, 0, 16, 12, frame, 0, 0, SRCCOPY));
  // The frame would cover columns 4 to 19 and rows 3 to 14, so it fills the clip and the touched
  // area is exactly the clip.
  EXPECT_EQ(kelvo::gdi::TakeTouchedArea(window.dc), (RECT{6, 5, 20, 15}));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) {
      const bool inClip = x >= 6 && x < 20 && y >= 5 && y < 15;
      const std::uint32_t expected =
          inClip ? 0x300000 ^ ((static_cast<std::uint32_t>(y - 3) << 8) | (x - 4)) : 0xABCDEF;
      ASSERT_EQ(window.At(x, y), expected) << x << ", " << y;
    }

  // Reading back through the window sees only what lies inside its clip.
  HDC copy = MemoryDC(16, 12, RGB(1, 1, 1));
  EXPECT_TRUE(BitBlt(copy, 0, 0, 16, 12, window.dc, 0, 0, SRCCOPY));
  // (2, 2) is window pixel (6, 5), the first inside the clip. (1, 1) is (5, 4), outside it, so the
  // copy keeps its own colour there.
  EXPECT_EQ(GetPixel(copy, 2, 2), GetPixel(frame, 2, 2));
  EXPECT_EQ(GetPixel(copy, 1, 1), RGB(1, 1, 1));
  // (15, 11) is window pixel (19, 14), the last inside the clip, whose right and bottom edges are
  // exclusive.
  EXPECT_EQ(GetPixel(copy, 15, 11), GetPixel(frame, 15, 11));
  EXPECT_EQ(GetPixel(copy, 1, 11), RGB(1, 1, 1));
}

}  // namespace
