// The owner of the program's dialogs: started with /c:HWND, the settings dialog belongs to that
// window of the screen-saver settings and is modal to it. A dialog run without an owner gets it;
// without one named every call is the system's own.
#pragma once

namespace kelvo::win32 {

void UseDialogOwner(HWND owner);

INT_PTR DialogBoxOnOwner(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc,
                         LPARAM initParam);

}  // namespace kelvo::win32

#ifndef KELVO_DIALOG_OWNER_ITSELF
#undef DialogBoxParam
#define DialogBoxParam kelvo::win32::DialogBoxOnOwner
#endif
