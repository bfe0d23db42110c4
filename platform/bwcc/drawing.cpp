/*
 * Draws the controls' shapes with GDI, making pens and brushes for one call and deleting them
 * before it returns. Bevel is built from Line, and SteelFace from FillSolid and single dots. Areas
 * exclude their right and bottom, so the last column is right - 1.
 */
#include "platform/bwcc/drawing.h"

#include "platform/bwcc/palette.h"

namespace bwcc {

void FillSolid(HDC dc, const RECT& area, COLORREF colour) {
  const HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

void Line(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour) {
  const HPEN pen = CreatePen(PS_SOLID, 1, colour);
  const HGDIOBJ previous = SelectObject(dc, pen);
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
  // The old pen goes back first, since a pen must not be deleted while it is selected.
  SelectObject(dc, previous);
  DeleteObject(pen);
  // LineTo stops short of its end point.
  SetPixel(dc, x1, y1, colour);
}

void SolidPolygon(HDC dc, const POINT* points, int count, COLORREF colour) {
  const HPEN pen = CreatePen(PS_SOLID, 1, colour);
  const HBRUSH brush = CreateSolidBrush(colour);
  const HGDIOBJ previousPen = SelectObject(dc, pen);
  const HGDIOBJ previousBrush = SelectObject(dc, brush);
  Polygon(dc, points, count);
  SelectObject(dc, previousPen);
  SelectObject(dc, previousBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

void Bevel(HDC dc, const RECT& area, COLORREF topLeft, COLORREF bottomRight, int width) {
  for (int i = 0; i < width; ++i) {
    // For the area (0, 0, 10, 8) the first ring spans (0, 0) to (9, 7), the second (1, 1) to (8,
    // 6).
    const int left = area.left + i, top = area.top + i;
    const int right = area.right - 1 - i, bottom = area.bottom - 1 - i;
    if (left >= right || top >= bottom) return;
    Line(dc, left, bottom, left, top, topLeft);
    Line(dc, left, top, right, top, topLeft);
    // Starting at top + 1 leaves the top right corner in the `topLeft` colour.
    Line(dc, right, top + 1, right, bottom, bottomRight);
    Line(dc, left + 1, bottom, right, bottom, bottomRight);
  }
}

void DottedFrame(HDC dc, const RECT& area, COLORREF colour) {
  for (int x = area.left; x < area.right; x += 2) {
    SetPixel(dc, x, area.top, colour);
    SetPixel(dc, x, area.bottom - 1, colour);
  }
  for (int y = area.top; y < area.bottom; y += 2) {
    SetPixel(dc, area.left, y, colour);
    SetPixel(dc, area.right - 1, y, colour);
  }
}

void SteelFace(HDC dc, const RECT& area) {
  FillSolid(dc, area, kFace);
  // The bound leaves room for the dark dot: from 0 to 10, light dots fall on 1 and 5, not on 9.
  for (int y = area.top + 1; y + 1 < area.bottom; y += kSteelPitch)
    for (int x = area.left + 1; x + 1 < area.right; x += kSteelPitch) {
      SetPixel(dc, x, y, kSteelLight);
      SetPixel(dc, x + 1, y + 1, kSteelDark);
    }
}

}  // namespace bwcc
