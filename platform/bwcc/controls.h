// The window procedures of the library's classes.
#pragma once

#include <windows.h>

namespace bwcc {

LRESULT DialogFaceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ShadeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace bwcc
