#include "platform/bwcc/bwcc.h"
#include "platform/bwcc/controls.h"

namespace {

struct ClassEntry {
  LPCSTR name;
  WNDPROC proc;
};

constexpr ClassEntry kClasses[] = {
    {BORDLGCLASS, &bwcc::DialogFaceProc},
    {BUTTON_CLASS, &bwcc::ButtonProc},
    {SHADE_CLASS, &bwcc::ShadeProc},
};

}  // namespace

BOOL BWCCRegisterClasses() {
  for (const ClassEntry& entry : kClasses) {
    WNDCLASS wndClass{};
    if (GetClassInfo(nullptr, entry.name, &wndClass)) continue;
    wndClass.lpfnWndProc = entry.proc;
    wndClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wndClass.lpszClassName = entry.name;
    if (!RegisterClass(&wndClass)) return FALSE;
  }
  return TRUE;
}
