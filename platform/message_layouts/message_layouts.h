// Where the 16-bit window system of the project and 32-bit Windows lay things out differently:
// the width of a message number, the parts of WM_COMMAND, WM_HSCROLL and WM_CTLCOLOR, handles
// carried in integers, and the few calls whose form differs. The class library and the custom controls, both above this room,
// read and build these only through here.
#pragma once

#include <cstdint>

#include <windows.h>

namespace layouts {

struct TCommandParts {
  int Id;
  WORD Code;
  HWND Control;  // null for a menu's or the dialog manager's own command
};

struct TScrollParts {
  WORD Code;
  int Position;  // SB_THUMBPOSITION and SB_THUMBTRACK only
  HWND Control;
};

struct TCtlColorParts {
  bool IsCtlColor;
  WORD Type;  // CTLCOLOR_
  HDC Dc;
};

struct TPackedParams {
  WPARAM WParam;
  LPARAM LParam;
};

#ifdef _WIN32

using TDialogProcResult = INT_PTR;
using TMessageNumber =
    UINT;  // 32 bits: registered messages and applications' own go far above 0xFFFF
constexpr bool HoldsMessageNumber(UINT) { return true; }

inline TCommandParts CommandParts(WPARAM wParam, LPARAM lParam) {
  return {LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)};
}
inline TPackedParams CommandParams(int id, WORD code, HWND control) {
  return {MAKEWPARAM(static_cast<WORD>(id), code), reinterpret_cast<LPARAM>(control)};
}
inline TScrollParts ScrollParts(WPARAM wParam, LPARAM lParam) {
  return {LOWORD(wParam), static_cast<std::int16_t>(HIWORD(wParam)),
          reinterpret_cast<HWND>(lParam)};
}
inline TCtlColorParts CtlColorParts(UINT message, WPARAM wParam, LPARAM) {
  const bool isCtlColor = message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
  return {isCtlColor, static_cast<WORD>(message - WM_CTLCOLORMSGBOX),
          reinterpret_cast<HDC>(wParam)};
}
// WM_ERASEBKGND's context.
inline HDC ContextParam(WPARAM wParam) { return reinterpret_cast<HDC>(wParam); }
inline LRESULT HandleResult(HGDIOBJ object) { return reinterpret_cast<LRESULT>(object); }
inline HMENU ChildIdHandle(int id) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)); }
inline void SetDialogResult(HWND dialog, LRESULT result) {
  SetWindowLongPtr(dialog, DWLP_MSGRESULT, result);
}
inline DWORD WindowStyle(HWND window) {
  return static_cast<DWORD>(GetWindowLongPtr(window, GWL_STYLE));
}
inline HWND CreateObjectWindow(LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width,
                               int height, HWND parent, HMENU idOrMenu, HINSTANCE instance) {
  return CreateWindowEx(0, className, title, style, x, y, width, height, parent, idOrMenu, instance,
                        nullptr);
}

#else

using TDialogProcResult = BOOL;
using TMessageNumber = WORD;  // the 16-bit system's
// Whether the message record holds the number: one it cannot is no message of this system's, and
// gets the default handling.
constexpr bool HoldsMessageNumber(UINT message) { return message <= 0xFFFF; }

inline TCommandParts CommandParts(WPARAM wParam, LPARAM lParam) {
  return {wParam, HIWORD(static_cast<DWORD>(lParam)),
          kelvo::MakeHandle<HWND>(LOWORD(static_cast<DWORD>(lParam)))};
}
inline TPackedParams CommandParams(int id, WORD code, HWND control) {
  return {static_cast<WPARAM>(id), MAKELPARAM(kelvo::HandleValue(control), code)};
}
inline TScrollParts ScrollParts(WPARAM wParam, LPARAM lParam) {
  return {wParam, static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam))),
          kelvo::MakeHandle<HWND>(HIWORD(static_cast<DWORD>(lParam)))};
}
inline TCtlColorParts CtlColorParts(UINT message, WPARAM wParam, LPARAM lParam) {
  return {message == WM_CTLCOLOR, HIWORD(static_cast<DWORD>(lParam)),
          kelvo::MakeHandle<HDC>(wParam)};
}
inline HDC ContextParam(WPARAM wParam) { return kelvo::MakeHandle<HDC>(wParam); }
inline LRESULT HandleResult(HGDIOBJ object) { return kelvo::HandleValue(object); }
inline HMENU ChildIdHandle(int id) { return kelvo::MakeHandle<HMENU>(static_cast<WORD>(id)); }
inline void SetDialogResult(HWND dialog, LRESULT result) {
  SetWindowLong(dialog, DWL_MSGRESULT, result);
}
inline DWORD WindowStyle(HWND window) { return GetWindowStyle(window); }
inline HWND CreateObjectWindow(LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width,
                               int height, HWND parent, HMENU idOrMenu, HINSTANCE instance) {
  return CreateWindow(className, title, style, x, y, width, height, parent, idOrMenu, instance);
}

#endif

}  // namespace layouts
