#include "timedisplay/dot_time_window.h"

#include "settings/settings_store.h"
#include "timedisplay/bounce.h"
#include "timedisplay/frame_constants.h"
#include "timedisplay/frame_objects.h"
#include "timedisplay/readout_area.h"

using namespace dottime;

TDotTimeWindow::TDotTimeWindow(TWindowsObject* parent, LPCSTR title, TModule* module)
    : TScreenSaverWindow(parent, title, module) {
  TurnAngle = 0.0;
  ScreenWidth = Wrap16(GetSystemMetrics(SM_CXSCREEN));
  ScreenHeight = Wrap16(GetSystemMetrics(SM_CYSCREEN));
  XPos = kInitialXPos;
  const TSettings settings = ReadSaverSettings();
  RotateSpeed = settings.RotateSpeed;
  MoveSpeed = settings.MoveSpeed;
  Angle = settings.Angle;
  DotGrid.fill(0);
}

TDotTimeWindow::~TDotTimeWindow() = default;

void TDotTimeWindow::GetWindowClass(WNDCLASS& wndClass) {
  TScreenSaverWindow::GetWindowClass(wndClass);
  wndClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

LPCSTR TDotTimeWindow::GetClassName() { return kSaverWindowName; }

void TDotTimeWindow::BuildDotGrid(const std::tm* localTime) {
  if (localTime) WriteTimeToGrid(DotGrid, localTime->tm_hour, localTime->tm_min, localTime->tm_sec);
}

// A frame that cannot have its drawing objects draws nothing and changes nothing.
void TDotTimeWindow::AnimateFrame() {
  const Int16 tilt = TiltFactor(Angle);
  const Int16 heightBase = HeightBase(tilt);
  TFrameObjects frame(HWindow);
  if (!frame.OpenContexts() || !frame.SelectBitmap(ScreenWidth, ScreenHeight)) return;
  ClearAroundReadout(frame.Offscreen(), heightBase);
  if (!frame.SelectSprite(kSpriteFill, kSpriteOutline)) return;
  ReadTime();
  XPos = Add(XPos, MoveSpeed);
  TurnAngle = NextTurnAngle(TurnAngle, RotateSpeed);
  DrawReadout(frame.Offscreen(), TurnOf(TurnAngle), tilt);
  MoveSpeed = BouncedSpeed(XPos, MoveSpeed, ScreenWidth);
  const TBand band = CopiedBand(XPos, MoveSpeed, ScreenHeight, heightBase);
  BitBlt(frame.Screen(), band.x, band.y, band.width, band.height, frame.Offscreen(), band.x, band.y,
         SRCCOPY);
}

// Black over the previous readout and over the sprite's corner, with the context's own pen,
// the stock black one.
void TDotTimeWindow::ClearAroundReadout(HDC offscreen, Int16 heightBase) {
  const HGDIOBJ previousBrush = SelectObject(offscreen, GetStockObject(BLACK_BRUSH));
  const TEdges clear = ClearingEdges(XPos, MoveSpeed, ScreenHeight, heightBase);
  Rectangle(offscreen, clear.left, clear.top, clear.right, clear.bottom);
  Rectangle(offscreen, 0, 0, kSpriteSize, kSpriteSize);
  SelectObject(offscreen, previousBrush);
}

void TDotTimeWindow::ReadTime() {
  TimeValue = std::time(nullptr);
  LocalTime = std::localtime(&TimeValue);
  BuildDotGrid(LocalTime);
}

// The sprite first, in the corner that was just cleared; then every cell in storage order, a
// lit one ORing the sprite onto the bitmap, a dark one setting a single grey pixel.
void TDotTimeWindow::DrawReadout(HDC offscreen, TTurn turn, Int16 tilt) {
  Ellipse(offscreen, 0, 0, kSpriteSize, kSpriteSize);
  const Int16 middle = Div(ScreenHeight, 2);
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      const TOffset offset = Project(row, column, turn, tilt);
      const Int16 x = Add(XPos, offset.u);
      const Int16 y = Add(middle, offset.w);
      if (DotGrid[static_cast<std::size_t>(row * kGridColumns + column)])
        BitBlt(offscreen, Sub(x, kSpriteOffset), Sub(y, kSpriteOffset), kSpriteSize, kSpriteSize,
               offscreen, 0, 0, SRCPAINT);
      else
        SetPixel(offscreen, x, y, kDarkDot);
    }
  }
}
