// Writes the program's icon as SVG on standard output: the readout's own dots showing 12:34,
// turned in their plane as the saver turns them, on the saver's black. With the argument 16, the
// icon drawn for 16 pixels, where those dots would smear: the glyphs of 12 upright, a pixel a dot.
#include <cstdio>
#include <cstring>

#include "timedisplay/digit_glyphs.h"
#include "timedisplay/dot_grid.h"
#include "timedisplay/frame_constants.h"

namespace {

using dottime::kGridColumns;
using dottime::kGridRows;
using dottime::TDotGrid;

constexpr int kCanvas = 256;
constexpr int kCornerRadius = 40;
constexpr int kBorder = 4;
constexpr int kTurnDegrees = -24;
// Readout units per canvas unit, so that the turned digits keep a margin from the edges.
constexpr double kScale = 0.79;

// HH:MM of the readout's grid with one dark column before the lit dots and one after.
constexpr int kFirstColumn = 0;
constexpr int kLastColumn = 26;

constexpr int kDotPitch = dottime::kDotPitch;
constexpr double kLitRadius = dottime::kSpriteSize / 2.0;
constexpr double kDarkRadius = 1.2;

void Colour(char* text, COLORREF c) {
  std::snprintf(text, 8, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
}

// One circle per cell of the cropped grid that is lit, or dark, as asked.
void WriteDots(const TDotGrid& grid, bool lit, double radius) {
  for (int row = 0; row < kGridRows; ++row)
    for (int column = kFirstColumn; column <= kLastColumn; ++column)
      if ((grid[static_cast<std::size_t>(row * kGridColumns + column)] != 0) == lit)
        std::printf("      <circle cx=\"%d\" cy=\"%d\" r=\"%g\"/>\n", column * kDotPitch,
                    row * kDotPitch, radius);
}

// The SVG's start: a square canvas of `size` and on it the saver's black square, rounded, with a
// rim of `border` in the colour given.
void WriteBackground(int size, double border, double cornerRadius, const char* rim,
                     const char* svgAttributes) {
  std::printf(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
      "viewBox=\"0 0 %d %d\"%s>\n",
      size, size, size, size, svgAttributes);
  std::printf(
      "  <rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" fill=\"#000000\" "
      "stroke=\"%s\" stroke-width=\"%g\"/>\n",
      border / 2, border / 2, size - border, size - border, cornerRadius, rim, border);
}

// The 16-pixel icon: the lit dots of the glyphs' rows and columns that any glyph uses (the
// first column and the first and last rows are dark in all), one pixel each, a pixel between
// the digits, centred on the black square with the dark dots' grey as its rim.
void WriteSmallIcon(const char* lit, const char* dark) {
  constexpr int kSize = 16;
  constexpr int kDigits[] = {1, 2};
  constexpr int kWidth = 2 * (dottime::kGlyphColumns - 1) + 1;
  constexpr int kHeight = dottime::kGlyphRows - 2;
  constexpr int kLeft = (kSize - kWidth + 1) / 2;
  constexpr int kTop = (kSize - kHeight) / 2;
  WriteBackground(kSize, 1, 2.5, dark, " shape-rendering=\"crispEdges\"");
  std::printf("  <g fill=\"%s\">\n", lit);
  for (int d = 0; d < 2; ++d)
    for (int row = 1; row < dottime::kGlyphRows - 1; ++row)
      for (int column = 1; column < dottime::kGlyphColumns; ++column)
        if (dottime::DigitGlyphs[static_cast<std::size_t>(kDigits[d] * dottime::kGlyphSize +
                                                          row * dottime::kGlyphColumns + column)])
          std::printf("    <rect x=\"%d\" y=\"%d\" width=\"1\" height=\"1\"/>\n",
                      kLeft + d * dottime::kGlyphColumns + column - 1, kTop + row - 1);
  std::printf("  </g>\n</svg>\n");
}

}  // namespace

int main(int argc, char** argv) {
  TDotGrid grid{};
  dottime::WriteTimeToGrid(grid, 12, 34, 0);
  char lit[8], rim[8], dark[8];
  Colour(lit, dottime::kSpriteFill);
  Colour(rim, dottime::kSpriteOutline);
  Colour(dark, dottime::kDarkDot);
  if (argc > 1 && std::strcmp(argv[1], "16") == 0) {
    WriteSmallIcon(lit, dark);
    return 0;
  }

  const double centreX = (kFirstColumn + kLastColumn) * kDotPitch / 2.0;
  const double centreY = (kGridRows - 1) * kDotPitch / 2.0;
  WriteBackground(kCanvas, kBorder, kCornerRadius, dark, "");
  std::printf("  <g transform=\"translate(%d %d) rotate(%d) scale(%g) translate(%g %g)\">\n",
              kCanvas / 2, kCanvas / 2, kTurnDegrees, kScale, -centreX, -centreY);
  std::printf("    <g fill=\"%s\">\n", dark);
  WriteDots(grid, false, kDarkRadius);
  std::printf("    </g>\n    <g fill=\"%s\" stroke=\"%s\" stroke-width=\"1\">\n", lit, rim);
  WriteDots(grid, true, kLitRadius);
  std::printf("    </g>\n  </g>\n</svg>\n");
  return 0;
}
