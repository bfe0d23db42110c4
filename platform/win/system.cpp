/*
 * Ties the layers of the window system together: the core is started first, then the control
 * classes and the dialog class are registered; stopping and counting go straight to the core.
 */
#include "platform/win/system.h"

#include "platform/win/controls/controls.h"
#include "platform/win/core/screen.h"
#include "platform/win/core/window_record.h"
#include "platform/win/dialogs/dialogs.h"

namespace kelvo::win {

void StartSystem(display::Display& screen, TerminationSignals* signals) {
  StartCore(screen, signals);
  RegisterControlClasses();
  RegisterDialogClass();
}

void StopSystem() { StopCore(); }

int WindowCount() { return CountWindows(); }

}  // namespace kelvo::win
