// A clean drawing layer for each test, memory contexts on fresh bitmaps, and pictures of
// pixels as text rows so that expected shapes read like the shapes.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/gdi/surface_dc.h"
#include "platform/gdi/test_hooks.h"
#include "platform/gdi/wingdi.h"

class GdiTest : public ::testing::Test {
 protected:
  GdiTest() { kelvo::gdi::test::Reset(); }
  ~GdiTest() override { kelvo::gdi::test::Reset(); }

  // A memory context holding a new width x height bitmap, every pixel `fill`.
  HDC MemoryDC(int width, int height, COLORREF fill = RGB(0, 0, 0)) {
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, CreateCompatibleBitmap(dc, width, height));
    Fill(dc, width, height, fill);
    return dc;
  }

  static void Fill(HDC dc, int width, int height, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
  }

  // One character per pixel: the key's character for its colour, '?' for any other.
  static std::vector<std::string> Picture(HDC dc, int width, int height,
                                          const std::map<COLORREF, char>& key) {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
      std::string row;
      for (int x = 0; x < width; ++x) {
        auto it = key.find(GetPixel(dc, x, y));
        row += it == key.end() ? '?' : it->second;
      }
      rows.push_back(row);
    }
    return rows;
  }
};

// A surface context over a buffer owned by the test, so that writes anywhere can be seen.
struct Surface {
  Surface(int width, int height, POINT origin, RECT clip, std::uint32_t fill = 0xABCDEF)
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {
    dc = kelvo::gdi::CreateSurfaceDC({pixels.data(), width, height, width}, origin, clip);
  }
  ~Surface() { kelvo::gdi::DeleteSurfaceDC(dc); }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }

  // The first pixel outside `area` that no longer holds `fill`, as "x, y"; empty when none.
  std::string ChangedOutside(const RECT& area, std::uint32_t fill) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const bool inside = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
        if (!inside && At(x, y) != fill) return std::to_string(x) + ", " + std::to_string(y);
      }
    return {};
  }

  int width;
  int height;
  std::vector<std::uint32_t> pixels;
  HDC dc = nullptr;
};

// A surface with the record of its pixels that a window keeps from one context to the next,
// all black at first.
struct RecordedSurface : Surface {
  RecordedSurface(int width, int height)
      : Surface(width, height, {0, 0}, {0, 0, width, height}, 0), map(width, height) {
    kelvo::gdi::DeleteSurfaceDC(dc);
    dc = kelvo::gdi::CreateSurfaceDC({pixels.data(), width, height, width}, {0, 0},
                                     {0, 0, width, height}, &map);
  }
  kelvo::gdi::InkMap map;
};

// True when `inner` is empty or lies inside `outer`.
inline bool Within(const RECT& inner, const RECT& outer) {
  if (inner.left >= inner.right || inner.top >= inner.bottom) return true;
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

inline bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline std::ostream& operator<<(std::ostream& os, const RECT& r) {
  return os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
