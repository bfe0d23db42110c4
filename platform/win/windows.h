// The platform's API as the program sees it: types, the window system, drawing and profile files.
#pragma once

#include "platform/gdi/wingdi.h"
#include "platform/profile/winprofile.h"
#include "platform/win/windlg.h"
#include "platform/win/winuser.h"
#include "platform/windef/rect.h"
#include "platform/windef/windef.h"

// Provided by the program: its entry point and the description of its module.
int WinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow);
extern const MODULEDEFINITION ProgramModule;
