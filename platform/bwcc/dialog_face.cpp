// "bordlg": a dialog on the steel face; everything else is the dialog manager's.
#include "platform/bwcc/controls.h"
#include "platform/bwcc/drawing.h"
#include "platform/bwcc/palette.h"

namespace bwcc {

LRESULT DialogFaceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(window, &client);
      SteelFace(kelvo::MakeHandle<HDC>(wParam), client);
      return 1;
    }
    case WM_CTLCOLOR:
      // Labels are written straight on the face, the steel showing round their letters.
      if (HIWORD(static_cast<DWORD>(lParam)) == CTLCOLOR_STATIC) {
        const HDC dc = kelvo::MakeHandle<HDC>(wParam);
        SetBkColor(dc, kFace);
        SetTextColor(dc, kText);
        return kelvo::HandleValue(GetStockObject(NULL_BRUSH));
      }
      return DefDlgProc(window, message, wParam, lParam);
    default:
      return DefDlgProc(window, message, wParam, lParam);
  }
}

}  // namespace bwcc
