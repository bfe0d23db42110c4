// What the dialog manager keeps with a dialog window, and its helpers over the controls.
#pragma once

#include "platform/win/core/window_record.h"

namespace kelvo::win {

// The class of a dialog whose template names none.
inline constexpr LPCSTR kSystemDialogClass = "#32770";

struct DialogRecord : WindowExtra {
  DLGPROC proc = nullptr;
  LRESULT msgResult = 0;  // DWL_MSGRESULT
  bool ended = false;
  int endCode = 0;
  WORD defId = IDOK;
  HWND savedFocus = nullptr;    // the control that had the focus when the dialog lost it
  HWND trackedFocus = nullptr;  // the focus the push buttons' default look was last set for
};

// The record of a dialog made by the dialog manager, or null.
DialogRecord* DialogOf(HWND dialog);

// The dialog's child that is or holds `window`, or null.
HWND ControlOf(HWND dialog, HWND window);
HWND FirstTabStop(HWND dialog);
// The next (or previous) tab stop after `from`, round the end; `from` itself when it is alone.
HWND NextTabStop(HWND dialog, HWND from, bool backwards);
// Gives the control the focus as the dialog manager does: an edit box's text is selected.
void FocusControl(HWND control);
// The focused push button shows as the default; otherwise the DM_GETDEFID button does.
void TrackDefaultButton(HWND dialog);
// Is the control a push button, by its WM_GETDLGCODE answer?
bool IsPushButton(LRESULT dialogCode);

}  // namespace kelvo::win
