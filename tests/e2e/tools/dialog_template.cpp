// The settings dialog's place and size in dialog units, as the program's template has them, for
// the end-to-end tests: prints "X Y WIDTH HEIGHT".
#include <cstdio>

#include "resources/configure_dialog.h"

int main() {
  const DLGTEMPLATE& dialog = ConfigureDialogTemplate;
  std::printf("%d %d %d %d\n", dialog.x, dialog.y, dialog.cx, dialog.cy);
  return 0;
}
