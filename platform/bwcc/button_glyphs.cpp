/*
 * Looks up a button id in a constant table and draws its glyph as two filled polygons, a dark
 * shadow and the coloured shape over it. Both public calls share that lookup, so an id without an
 * entry reports no glyph and draws nothing. Outlines are relative to the glyph's corner and are
 * moved into place at each drawing.
 */
#include "platform/bwcc/button_glyphs.h"

#include <array>
#include <span>
#include <vector>

#include "platform/bwcc/drawing.h"
#include "platform/bwcc/palette.h"

namespace bwcc {
namespace {

// Outlines within kGlyphSize, one pixel left free at the right and bottom for the shadow.
constexpr std::array<POINT, 6> kCheckOutline{{{0, 6}, {2, 4}, {5, 7}, {11, 1}, {13, 3}, {5, 11}}};
constexpr std::array<POINT, 12> kCrossOutline{{{1, 2},
                                               {3, 0},
                                               {6, 3},
                                               {9, 0},
                                               {11, 2},
                                               {8, 5},
                                               {11, 8},
                                               {9, 10},
                                               {6, 7},
                                               {3, 10},
                                               {1, 8},
                                               {4, 5}}};

// The outline is only a view, so its array must live as long as the table.
struct Glyph {
  int id;
  std::span<const POINT> outline;
  COLORREF colour;
};

constexpr Glyph kGlyphs[] = {
    {IDOK, kCheckOutline, kCheck},
    {IDCANCEL, kCrossOutline, kCross},
};

const Glyph* GlyphOf(int id) {
  for (const Glyph& glyph : kGlyphs)
    if (glyph.id == id) return &glyph;
  return nullptr;
}

void DrawOutline(HDC dc, std::span<const POINT> outline, POINT at, COLORREF colour) {
  std::vector<POINT> points;
  // With `at` (10, 20), the check's point (5, 11) lands on (15, 31).
  for (const POINT& p : outline) points.push_back({p.x + at.x, p.y + at.y});
  SolidPolygon(dc, points.data(), static_cast<int>(outline.size()), colour);
}

}  // namespace

bool HasGlyph(int id) { return GlyphOf(id) != nullptr; }

void DrawGlyph(HDC dc, int id, POINT at) {
  const Glyph* glyph = GlyphOf(id);
  if (!glyph) return;
  // The shadow goes first, so that the coloured shape covers it except for a rim at the right and
  // bottom.
  DrawOutline(dc, glyph->outline, {at.x + 1, at.y + 1}, kGlyphShadow);
  DrawOutline(dc, glyph->outline, at, glyph->colour);
}

}  // namespace bwcc
