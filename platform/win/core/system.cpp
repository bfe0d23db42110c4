// The core's start on a display and its stop, which forgets every part.
#include "platform/gdi/surface_dc.h"
#include "platform/win/core/clipboard.h"
#include "platform/win/core/cursor.h"
#include "platform/win/core/focus.h"
#include "platform/win/core/global_memory.h"
#include "platform/win/core/input.h"
#include "platform/win/core/modules.h"
#include "platform/win/core/refresh_clock.h"
#include "platform/win/core/screen.h"
#include "platform/win/core/timers.h"
#include "platform/win/core/window_dc.h"

namespace kelvo::win {
namespace {

display::Display* screen = nullptr;

}  // namespace

display::Display* Screen() { return screen; }

void StartCore(display::Display& display, TerminationSignals* signals) {
  // Clears what an earlier start left, so StopCore must also work when nothing was started.
  StopCore();
  screen = &display;
  gdi::UseFont(&display.Font());
  MakeDesktop(display.ScreenWidth(), display.ScreenHeight());
  // Reads the time through Screen(), so `screen` has to be set before this.
  StartRefreshClock();
  ListenForTermination(signals);
}

void StopCore() {
  if (screen) ListenForTermination(nullptr);
  // Contexts go before the windows they draw on; null drops them without asking for any top-level
  // window.
  DropDCs(nullptr);
  ForgetWindows();
  RestoreCursor();
  ForgetModules();
  ForgetClasses();
  ForgetQueue();
  ForgetTimers();
  ForgetFocus();
  ForgetDisplayLoss();
  ForgetClipboard();
  ForgetGlobalMemory();
  // Cleared only now, so that Screen() still answers while the parts above are being forgotten.
  screen = nullptr;
  gdi::UseFont(nullptr);
}

}  // namespace kelvo::win
