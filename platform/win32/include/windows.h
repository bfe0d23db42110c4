// <windows.h> of the Windows build: the system's own, the saver's screen in front of the few
// calls that ask where the screen is, and the profile service in place of the system's.
#pragma once

#include_next <windows.h>

#include "platform/profile/winprofile.h"
#include "platform/win32/saver_screen.h"
