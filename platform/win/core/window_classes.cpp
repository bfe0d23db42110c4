// Window classes, by name whatever its case.
#include <map>

#include "platform/win/core/names.h"
#include "platform/win/core/window_record.h"

using namespace kelvo::win;

namespace {

std::map<std::string, WindowClass>& Classes() {  // by lower-case name
  static std::map<std::string, WindowClass> classes;
  return classes;
}

}  // namespace

namespace kelvo::win {

const WindowClass* FindClass(LPCSTR name) {
  // An integer resource in place of a name is no string and must not be read as one.
  if (!name || IS_INTRESOURCE(name)) return nullptr;
  auto it = Classes().find(LowerCase(name));
  // A map does not move its elements, so the pointer that a window keeps holds until
  // ForgetClasses.
  return it == Classes().end() ? nullptr : &it->second;
}

void ForgetClasses() { Classes().clear(); }

}  // namespace kelvo::win

ATOM RegisterClass(const WNDCLASS* wndClass) {
  if (!wndClass || !wndClass->lpszClassName || !wndClass->lpfnWndProc ||
      IS_INTRESOURCE(wndClass->lpszClassName))
    return 0;
  auto& classes = Classes();
  std::string key = LowerCase(wndClass->lpszClassName);
  if (classes.count(key)) return 0;  // already registered
  WindowClass& c = classes[key];
  c.record = *wndClass;
  c.name = wndClass->lpszClassName;
  // Points at the stored copy, so the caller's name may go away after registration.
  c.record.lpszClassName = c.name.c_str();
  c.record.lpszMenuName = nullptr;
  // The count after the insertion: the first class gets 1, the second 2.
  return static_cast<ATOM>(classes.size());
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* wndClass) {
  if (!wndClass) return FALSE;
  const WindowClass* c = FindClass(className);
  if (!c) return FALSE;
  *wndClass = c->record;
  return TRUE;
}
