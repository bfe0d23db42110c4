/*
 * Runs modal dialogs, filling in a stored owner window when the caller gives none.
 */
#define KELVO_DIALOG_OWNER_ITSELF
#include <windows.h>

namespace kelvo::win32 {
namespace {

HWND dialogOwner = nullptr;

}  // namespace

void UseDialogOwner(HWND owner) { dialogOwner = owner; }

INT_PTR DialogBoxOnOwner(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc,
                         LPARAM initParam) {
  // Checked at each call, since the window may have closed after it was stored.
  if (!owner && dialogOwner && IsWindow(dialogOwner)) owner = dialogOwner;
  return DialogBoxParamA(instance, templateName, owner, dialogProc, initParam);
}

}  // namespace kelvo::win32
