#include "platform/win/core/system_state.h"

using namespace kelvo::win;

ATOM RegisterClass(const WNDCLASS* wndClass) {
  if (!wndClass || !wndClass->lpszClassName || !wndClass->lpfnWndProc ||
      IS_INTRESOURCE(wndClass->lpszClassName))
    return 0;
  SystemState& s = State();
  std::string key = LowerCase(wndClass->lpszClassName);
  if (s.classes.count(key)) return 0;  // already registered
  WindowClass& c = s.classes[key];
  c.record = *wndClass;
  c.name = wndClass->lpszClassName;
  c.record.lpszClassName = c.name.c_str();
  c.record.lpszMenuName = nullptr;
  return static_cast<ATOM>(s.classes.size());
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* wndClass) {
  if (!className || IS_INTRESOURCE(className) || !wndClass) return FALSE;
  SystemState& s = State();
  auto it = s.classes.find(LowerCase(className));
  if (it == s.classes.end()) return FALSE;
  *wndClass = it->second.record;
  return TRUE;
}
