// Writes the program's icon as SVG on standard output: the readout's own dots showing 12:34,
// turned in their plane as the saver turns them, on the saver's black.
#include <cstdio>

#include "timedisplay/dot_grid.h"
#include "timedisplay/frame_constants.h"

namespace {

using dottime::kGridColumns;
using dottime::kGridRows;
using dottime::TDotGrid;

constexpr int kCanvas = 256;
constexpr int kCornerRadius = 40;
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

}  // namespace

int main() {
  TDotGrid grid{};
  dottime::WriteTimeToGrid(grid, 12, 34, 0);
  char lit[8], rim[8], dark[8];
  Colour(lit, dottime::kSpriteFill);
  Colour(rim, dottime::kSpriteOutline);
  Colour(dark, dottime::kDarkDot);

  const double centreX = (kFirstColumn + kLastColumn) * kDotPitch / 2.0;
  const double centreY = (kGridRows - 1) * kDotPitch / 2.0;
  std::printf("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
              "viewBox=\"0 0 %d %d\">\n",
              kCanvas, kCanvas, kCanvas, kCanvas);
  std::printf("  <rect x=\"2\" y=\"2\" width=\"%d\" height=\"%d\" rx=\"%d\" fill=\"#000000\" "
              "stroke=\"%s\" stroke-width=\"4\"/>\n",
              kCanvas - 4, kCanvas - 4, kCornerRadius, dark);
  std::printf("  <g transform=\"translate(%d %d) rotate(%d) scale(%g) translate(%g %g)\">\n",
              kCanvas / 2, kCanvas / 2, kTurnDegrees, kScale, -centreX, -centreY);
  std::printf("    <g fill=\"%s\">\n", dark);
  WriteDots(grid, false, kDarkRadius);
  std::printf("    </g>\n    <g fill=\"%s\" stroke=\"%s\" stroke-width=\"1\">\n", lit, rim);
  WriteDots(grid, true, kLitRadius);
  std::printf("    </g>\n  </g>\n</svg>\n");
  return 0;
}
