// The drawing objects of one frame: the window's context, an off-screen context with a
// screen-sized bitmap, and the sprite's brush and pen. They are obtained step by step; whatever
// was obtained is given back when the frame ends, in a fixed order.
#pragma once

#include <windows.h>

namespace dottime {

class TFrameObjects {
 public:
  explicit TFrameObjects(HWND window) : Window(window) {}
  ~TFrameObjects();
  TFrameObjects(const TFrameObjects&) = delete;
  TFrameObjects& operator=(const TFrameObjects&) = delete;

  // The window's context and an off-screen context compatible with it.
  bool OpenContexts();
  // A bitmap of the screen's format, selected into the off-screen context.
  bool SelectBitmap(int width, int height);
  // A solid brush and a 1-pixel solid pen, selected into the off-screen context, which draws
  // in R2_COPYPEN.
  bool SelectSprite(COLORREF fill, COLORREF outline);

  HDC Screen() const { return ScreenDC; }
  HDC Offscreen() const { return OffscreenDC; }

 private:
  HWND Window;
  HDC ScreenDC = nullptr;
  HDC OffscreenDC = nullptr;
  HBITMAP Bitmap = nullptr;
  HBRUSH Brush = nullptr;
  HPEN Pen = nullptr;
  HGDIOBJ PreviousBitmap = nullptr;
  HGDIOBJ PreviousBrush = nullptr;
  HGDIOBJ PreviousPen = nullptr;
};

}  // namespace dottime
