/*
 * Obtains one frame's GDI objects in stages, OpenContexts first because the later steps use its
 * contexts; a failing step returns false and leaves cleanup to the destructor.
 */
#include "timedisplay/frame_objects.h"

namespace dottime {

bool TFrameObjects::OpenContexts() {
  ScreenDC = GetDC(Window);
  if (ScreenDC) OffscreenDC = CreateCompatibleDC(ScreenDC);
  return OffscreenDC != nullptr;
}

bool TFrameObjects::SelectBitmap(int width, int height) {
  // Made from the screen's context because a new memory context holds a monochrome bitmap, and one
  // compatible with that would lose colour.
  Bitmap = CreateCompatibleBitmap(ScreenDC, width, height);
  if (Bitmap) PreviousBitmap = SelectObject(OffscreenDC, Bitmap);
  return PreviousBitmap != nullptr;
}

bool TFrameObjects::SelectSprite(COLORREF fill, COLORREF outline) {
  Brush = CreateSolidBrush(fill);
  Pen = CreatePen(PS_SOLID, 1, outline);
  // Neither is selected unless both exist; a lone one is still deleted by the destructor.
  if (!Brush || !Pen) return false;
  PreviousBrush = SelectObject(OffscreenDC, Brush);
  PreviousPen = SelectObject(OffscreenDC, Pen);
  SetROP2(OffscreenDC, R2_COPYPEN);
  return true;
}

// Objects go back to the context before anything is deleted: a selected object cannot be.
TFrameObjects::~TFrameObjects() {
  if (PreviousBitmap) SelectObject(OffscreenDC, PreviousBitmap);
  if (PreviousBrush) SelectObject(OffscreenDC, PreviousBrush);
  if (PreviousPen) SelectObject(OffscreenDC, PreviousPen);
  if (Bitmap) DeleteObject(Bitmap);
  if (OffscreenDC) DeleteDC(OffscreenDC);
  if (Brush) DeleteObject(Brush);
  if (Pen) DeleteObject(Pen);
  if (ScreenDC) ReleaseDC(Window, ScreenDC);
}

}  // namespace dottime
