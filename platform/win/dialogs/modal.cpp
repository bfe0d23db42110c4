// Modal dialogs from templates: the window and its controls, WM_INITDIALOG, the modal loop.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/win/core/input.h"
#include "platform/win/core/screen.h"
#include "platform/win/dialogs/dialog_record.h"
#include "platform/win/dialogs/units.h"
#include "platform/windef/rect.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

// A dialog is text to read: with no font at all nobody could use it, so the program ends as it
// does without a display, with the display's reason.
[[noreturn]] void EndForWantOfAFont(const display::FontRenderer& font) {
  std::fprintf(stderr, "kelvo: cannot show the dialog: %s\n", font.WhyUnavailable().c_str());
  std::fflush(stderr);
  std::_Exit(2);
}

bool CreateControls(HWND dialog, const DLGTEMPLATE& t, HINSTANCE instance) {
  for (const DLGITEMTEMPLATE& item : t.items) {
    const RECT r = DialogUnitsToPixels(item.x, item.y, item.cx, item.cy);
    const HWND control = CreateWindow(item.className, item.text, item.style | WS_CHILD, r.left,
                                      r.top, r.right - r.left, r.bottom - r.top, dialog,
                                      MakeHandle<HMENU>(static_cast<WORD>(item.id)), instance);
    if (!control || !IsWindow(dialog)) return false;
  }
  return true;
}

// The dialog window with its controls, initialised; null when any window cannot be made.
HWND CreateDialogWindow(HINSTANCE instance, const DLGTEMPLATE& t, HWND owner, DLGPROC proc,
                        LPARAM initParam) {
  RECT r = DialogUnitsToPixels(t.x, t.y, t.cx, t.cy);
  RECT origin{};
  if (owner) GetWindowRect(owner, &origin);
  OffsetRect(&r, origin.left, origin.top);
  const HWND dialog =
      CreateWindow(t.className ? t.className : kSystemDialogClass, t.caption, t.style & ~WS_VISIBLE,
                   r.left, r.top, r.right - r.left, r.bottom - r.top,
                   (t.style & WS_CHILD) ? owner : nullptr, nullptr, instance);
  if (!dialog) return nullptr;
  auto record = std::make_unique<DialogRecord>();
  record->proc = proc;
  FindWindow(dialog)->dialog = std::move(record);
  if (!CreateControls(dialog, t, instance)) {
    DestroyWindow(dialog);
    return nullptr;
  }
  const HWND first = FirstTabStop(dialog);
  if (SendMessage(dialog, WM_INITDIALOG, HandleValue(first), initParam)) FocusControl(first);
  if (!IsWindow(dialog)) return nullptr;
  TrackDefaultButton(dialog);
  return dialog;
}

int RunModal(HWND dialog, HWND owner) {
  const HWND ownerTop = TopLevelOf(owner);
  const bool disableOwner = ownerTop && IsWindowEnabled(ownerTop);
  if (disableOwner) EnableWindow(ownerTop, FALSE);
  if (DialogRecord* d = DialogOf(dialog); d && !d->ended) ShowWindow(dialog, SW_SHOW);

  int code = IDCANCEL;  // also for a dialog destroyed under the loop
  for (;;) {
    const DialogRecord* d = DialogOf(dialog);
    if (!d) break;
    if (d->ended) {
      code = d->endCode;
      break;
    }
    // Nothing can arrive any more, and whatever the loss brought has been handled.
    if (InputEnded()) break;
    MSG msg;
    if (!GetMessage(&msg, nullptr, 0, 0)) {
      PostQuitMessage(QuitCode());  // for the application's own loop
      break;
    }
    if (!IsDialogMessage(dialog, &msg)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
  if (disableOwner && IsWindow(ownerTop)) EnableWindow(ownerTop, TRUE);
  DestroyWindow(dialog);
  return code;
}

}  // namespace

int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc,
                   LPARAM initParam) {
  const DLGTEMPLATE* t = FindDialogTemplate(instance, templateName);
  if (!t || !Screen()) return -1;
  if (!Screen()->Font().Available()) EndForWantOfAFont(Screen()->Font());
  const HWND dialog = CreateDialogWindow(instance, *t, owner, dialogProc, initParam);
  return dialog ? RunModal(dialog, owner) : -1;
}

BOOL EndDialog(HWND dialog, int result) {
  DialogRecord* d = DialogOf(dialog);
  if (!d) return FALSE;
  d->ended = true;
  d->endCode = result;
  return TRUE;
}
