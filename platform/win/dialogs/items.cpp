// The controls of a dialog: tab stops, the focus the dialog manager gives, default buttons.
#include <algorithm>

#include "platform/win/dialogs/dialog_record.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

bool IsTabStop(HWND control) {
  const Window* w = FindWindow(control);
  return w && w->visible && (w->style & WS_TABSTOP) && !(w->style & WS_DISABLED);
}

const std::vector<HWND>* ControlsOf(HWND dialog) {
  const Window* w = FindWindow(dialog);
  return w ? &w->children : nullptr;
}

LRESULT DialogCode(HWND control) { return SendMessage(control, WM_GETDLGCODE, 0, 0); }

}  // namespace

namespace kelvo::win {

// The cast is unchecked, so a window's dialog slot must hold nothing but a DialogRecord. An empty
// slot gives null.
DialogRecord* DialogOf(HWND dialog) {
  Window* w = FindWindow(dialog);
  return w ? static_cast<DialogRecord*>(w->dialog.get()) : nullptr;
}

// Climbs to the direct child of the dialog, so a window nested inside a control stands for that
// control. The dialog itself gives null.
HWND ControlOf(HWND dialog, HWND window) {
  for (HWND h = window; h; h = GetParent(h))
    if (GetParent(h) == dialog) return h;
  return nullptr;
}

HWND FirstTabStop(HWND dialog) {
  const std::vector<HWND>* controls = ControlsOf(dialog);
  if (!controls) return nullptr;
  auto it = std::find_if(controls->begin(), controls->end(), IsTabStop);
  return it == controls->end() ? nullptr : *it;
}

HWND NextTabStop(HWND dialog, HWND from, bool backwards) {
  const std::vector<HWND>* controls = ControlsOf(dialog);
  if (!controls || controls->empty()) return nullptr;
  const auto n = static_cast<std::ptrdiff_t>(controls->size());
  const auto at = std::find(controls->begin(), controls->end(), ControlOf(dialog, from));
  // With no control focused, Tab starts before the first and Shift+Tab after the last.
  std::ptrdiff_t i = at == controls->end() ? (backwards ? n : -1) : at - controls->begin();
  for (std::ptrdiff_t step = 0; step < n; ++step) {
    // Going back adds n - 1 instead of subtracting 1, which keeps the remainder from turning
    // negative. With three controls and none focused, Shift+Tab goes from 3 to (3 + 2) % 3 = 2,
    // the last, and Tab from -1 to 0. After n steps the search is back at its start, so a lone tab
    // stop finds itself.
    i = (i + (backwards ? n - 1 : 1)) % n;
    if (IsTabStop((*controls)[static_cast<std::size_t>(i)]))
      return (*controls)[static_cast<std::size_t>(i)];
  }
  return nullptr;
}

void FocusControl(HWND control) {
  // With no tab stop to go to, the caller passes null and the focus stays where it is.
  if (!IsWindow(control)) return;
  if (DialogCode(control) & DLGC_HASSETSEL)
    SendMessage(control, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
  SetFocus(control);
}

bool IsPushButton(LRESULT dialogCode) {
  return (dialogCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

void TrackDefaultButton(HWND dialog) {
  DialogRecord* d = DialogOf(dialog);
  if (!d) return;
  const HWND focus = GetFocus();
  // IsDialogMessage compares this with GetFocus() and calls here again only when they differ.
  d->trackedFocus = focus;
  HWND wanted = ControlOf(dialog, focus);
  if (!wanted || !IsPushButton(DialogCode(wanted))) {
    const LRESULT defId = SendMessage(dialog, DM_GETDEFID, 0, 0);
    // If the dialog names no default button, wanted is null and every push button ends up with the
    // plain look.
    wanted = HIWORD(defId) == DC_HASDEFID ? GetDlgItem(dialog, LOWORD(defId)) : nullptr;
  }
  const std::vector<HWND>* controls = ControlsOf(dialog);
  if (!controls) return;
  const std::vector<HWND> snapshot = *controls;  // a button may do anything when restyled
  for (HWND c : snapshot) {
    const LRESULT code = DialogCode(c);
    // Other controls are passed over, and a push button gets BM_SETSTYLE only when its look has to
    // change.
    if (!IsPushButton(code)) continue;
    const bool isDefault = code & DLGC_DEFPUSHBUTTON;
    if (isDefault != (c == wanted))
      SendMessage(c, BM_SETSTYLE, c == wanted ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON,
                  MAKELPARAM(TRUE, 0));
  }
}

}  // namespace kelvo::win
