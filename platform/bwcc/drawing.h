// Drawing steps shared by the controls, each leaving the context as it found it.
#pragma once

#include <windows.h>

namespace bwcc {

void FillSolid(HDC dc, const RECT& area, COLORREF colour);
// A line from (x0, y0) to (x1, y1), the end point included.
void Line(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour);
// A polygon filled and outlined in one colour.
void SolidPolygon(HDC dc, const POINT* points, int count, COLORREF colour);
// `width` lines inside `area`: `topLeft` along its top and left edges, `bottomRight` along the
// other two.
void Bevel(HDC dc, const RECT& area, COLORREF topLeft, COLORREF bottomRight, int width);
// Every other pixel of a frame just inside `area`, as a focus mark.
void DottedFrame(HDC dc, const RECT& area, COLORREF colour);
// The dialog face: light grey with the steel dots.
void SteelFace(HDC dc, const RECT& area);

}  // namespace bwcc
