// The STATIC control: left-aligned text, wrapped at word boundaries (SS_LEFT).
#pragma once

#include <windows.h>

namespace kelvo::win {

LRESULT StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace kelvo::win
