// <windows.h> of the Windows build: the system's own, the saver's screen in front of the few
// calls that ask where the screen is, the owner that /c:HWND names in front of the modal dialog's
// call, and the profile service in place of the system's.
#pragma once

#include_next <windows.h>

#include "platform/profile/winprofile.h"
#include "platform/win32/dialog_owner.h"
#include "platform/win32/saver_screen.h"
