// "bordlg": a dialog on the steel face; everything else is the dialog manager's.
#include "platform/bwcc/controls.h"
#include "platform/bwcc/drawing.h"
#include "platform/bwcc/palette.h"
#include "platform/owl/portable.h"

namespace bwcc {

LRESULT CALLBACK DialogFaceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(window, &client);
      SteelFace(owl::ContextParam(wParam), client);
      return 1;
    }
    default:
      // Labels are written straight on the face, the steel showing round their letters.
      if (const owl::TCtlColorParts colour = owl::CtlColorParts(message, wParam, lParam);
          colour.IsCtlColor && colour.Type == CTLCOLOR_STATIC) {
        SetBkColor(colour.Dc, kFace);
        SetTextColor(colour.Dc, kText);
        return owl::HandleResult(GetStockObject(NULL_BRUSH));
      }
      return DefDlgProc(window, message, wParam, lParam);
  }
}

}  // namespace bwcc
