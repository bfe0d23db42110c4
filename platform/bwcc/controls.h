// The window procedures of the library's classes.
#pragma once

#include <windows.h>

namespace bwcc {

LRESULT CALLBACK DialogFaceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ShadeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A default push button being made in a dialog of the library's face: true when it is the
// dialog's first and so its default; the others are plain push buttons. True on any other parent.
bool ClaimDefault(HWND dialog, WORD id);

}  // namespace bwcc
