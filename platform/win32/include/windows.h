// <windows.h> of the Windows build: the system's own, and the preview screen in front of the few
// calls that ask where the screen is.
#pragma once

#include_next <windows.h>

#include "platform/win32/preview_screen.h"
