// "BorShade": a frame drawn round other controls. It paints its edges only, so that the
// controls inside it stay visible whatever the order of painting.
#include "platform/bwcc/bwcc.h"
#include "platform/bwcc/controls.h"
#include "platform/bwcc/drawing.h"
#include "platform/bwcc/palette.h"
#include "platform/message_layouts/message_layouts.h"

namespace bwcc {
namespace {

void PaintShade(HWND window, HDC dc) {
  RECT client;
  GetClientRect(window, &client);
  if ((layouts::WindowStyle(window) & 0xF) == BSS_GROUP) Bevel(dc, client, kShadow, kHighlight, 1);
}

}  // namespace

LRESULT CALLBACK ShadeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:  // the inside shows the dialog's face
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      PaintShade(window, BeginPaint(window, &paint));
      EndPaint(window, &paint);
      return 0;
    }
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}

}  // namespace bwcc
