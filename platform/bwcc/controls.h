// The window procedures of the library's classes.
#pragma once

#include <windows.h>

namespace bwcc {

LRESULT CALLBACK DialogFaceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ShadeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace bwcc
