// The custom controls: the dialog face "bordlg", the push button "BorBtn" and the frame
// "BorShade". A program reaches the library's entries by ordinal, as it imports them.
#pragma once

#include <windows.h>

// An entry of the library, to be cast to its own type.
using BWCCPROC = void (*)();

// Ordinal 3: DialogBoxParam with the library's classes at hand; the same five arguments and the
// same result, -1 when the dialog cannot be created.
constexpr WORD BWCC_ORD_DIALOGBOXPARAM = 3;
using BWCCDIALOGBOXPARAMPROC = int (*)(HINSTANCE instance, LPCSTR templateName, HWND owner,
                                       DLGPROC dialogProc, LPARAM initParam);

// The entry with that ordinal; null when the library exports none under it.
BWCCPROC BWCCGetProcAddress(WORD ordinal);

// Registers the library's window classes for the module unless they already are; false when one
// cannot be.
BOOL BWCCRegisterClasses(HINSTANCE instance = nullptr);

constexpr LPCSTR BORDLGCLASS = "bordlg";
constexpr LPCSTR BUTTON_CLASS = "BorBtn";
constexpr LPCSTR SHADE_CLASS = "BorShade";

// BorShade styles
constexpr DWORD BSS_GROUP = 1;  // a recessed frame
