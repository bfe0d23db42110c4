#include "platform/bwcc/bwcc.h"
#include "platform/bwcc/controls.h"

namespace {

struct ClassEntry {
  LPCSTR name;
  WNDPROC proc;
  int windowExtra;
};

// The dialog face is a dialog class: the dialog manager keeps its words in the window's extra.
constexpr ClassEntry kClasses[] = {
    {BORDLGCLASS, &bwcc::DialogFaceProc, DLGWINDOWEXTRA},
    {BUTTON_CLASS, &bwcc::ButtonProc, 0},
    {SHADE_CLASS, &bwcc::ShadeProc, 0},
};

}  // namespace

BOOL BWCCRegisterClasses(HINSTANCE instance) {
  for (const ClassEntry& entry : kClasses) {
    WNDCLASS wndClass{};
    if (GetClassInfo(instance, entry.name, &wndClass)) continue;
    wndClass.lpfnWndProc = entry.proc;
    wndClass.cbWndExtra = entry.windowExtra;
    wndClass.hInstance = instance;
    wndClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wndClass.lpszClassName = entry.name;
    if (!RegisterClass(&wndClass)) return FALSE;
  }
  return TRUE;
}
