// "bordlg": a dialog on the steel face, whose default button is the template's first default push
// button (on any dialog manager, whichever of several it would take); everything else is the
// dialog manager's.
#include <map>

#include "platform/bwcc/controls.h"
#include "platform/bwcc/drawing.h"
#include "platform/bwcc/palette.h"
#include "platform/message_layouts/message_layouts.h"

namespace bwcc {
namespace {

// Each dialog's default button id, 0 until its first default push button is made.
std::map<HWND, WORD>& DefaultIds() {
  static std::map<HWND, WORD> ids;
  return ids;
}

}  // namespace

bool ClaimDefault(HWND dialog, WORD id) {
  const auto found = DefaultIds().find(dialog);
  if (found == DefaultIds().end()) return true;
  if (found->second != 0) return false;
  found->second = id;
  return true;
}

LRESULT CALLBACK DialogFaceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:  // before the controls
      DefaultIds()[window] = 0;
      break;
    case WM_NCDESTROY: DefaultIds().erase(window); break;
    case DM_GETDEFID:
      if (const auto found = DefaultIds().find(window);
          found != DefaultIds().end() && found->second)
        return MAKELONG(found->second, DC_HASDEFID);
      break;
    case DM_SETDEFID: DefaultIds()[window] = static_cast<WORD>(wParam); break;
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(window, &client);
      SteelFace(layouts::ContextParam(wParam), client);
      return 1;
    }
    default:
      // Labels are written straight on the face, the steel showing round their letters.
      if (const layouts::TCtlColorParts colour = layouts::CtlColorParts(message, wParam, lParam);
          colour.IsCtlColor && colour.Type == CTLCOLOR_STATIC) {
        SetBkColor(colour.Dc, kFace);
        SetTextColor(colour.Dc, kText);
        return layouts::HandleResult(GetStockObject(NULL_BRUSH));
      }
      break;
  }
  return DefDlgProc(window, message, wParam, lParam);
}

}  // namespace bwcc
