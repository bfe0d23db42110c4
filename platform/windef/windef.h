// Basic types, handles and macros shared by every layer of the window system.
#pragma once

#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using BOOL = int;
using UINT = unsigned int;
using WPARAM = WORD;  // 16 bits, as the programs of this system were written for
using LPARAM = LONG;  // 32 bits: a low and a high 16-bit half
using LRESULT = LONG;
using COLORREF = DWORD;  // 0x00BBGGRR
using LPSTR = char*;
using LPCSTR = const char*;
using ATOM = WORD;

// The calling convention of procedures the system calls; there is only one here.
#define CALLBACK

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

// Handles are small numbers behind distinct pointer types: they fit a 16-bit half of an LPARAM,
// the compiler keeps the kinds apart, and every call looks them up before use.
#define KELVO_DECLARE_HANDLE(name) \
  struct name##__ {};              \
  using name = name##__*
#define KELVO_DECLARE_GDI_HANDLE(name) \
  struct name##__ : HGDIOBJ__ {};      \
  using name = name##__*

KELVO_DECLARE_HANDLE(HWND);
KELVO_DECLARE_HANDLE(HDC);
KELVO_DECLARE_HANDLE(HINSTANCE);
KELVO_DECLARE_HANDLE(HICON);
KELVO_DECLARE_HANDLE(HCURSOR);
KELVO_DECLARE_HANDLE(HMENU);
KELVO_DECLARE_HANDLE(HGDIOBJ);
KELVO_DECLARE_HANDLE(HANDLE);
KELVO_DECLARE_GDI_HANDLE(HBITMAP);
KELVO_DECLARE_GDI_HANDLE(HBRUSH);
KELVO_DECLARE_GDI_HANDLE(HPEN);
KELVO_DECLARE_GDI_HANDLE(HFONT);
using HMODULE = HINSTANCE;
using HGLOBAL = HANDLE;

namespace kelvo {
// The number behind a handle, and the handle for a number: the only place where the two meet.
template <class Handle>
constexpr WORD HandleValue(Handle h) {
  return static_cast<WORD>(reinterpret_cast<std::uintptr_t>(h));
}
template <class Handle>
inline Handle MakeHandle(WORD value) {
  return reinterpret_cast<Handle>(static_cast<std::uintptr_t>(value));
}
}  // namespace kelvo

struct POINT {
  int x;
  int y;
};
struct RECT {
  int left;
  int top;
  int right;
  int bottom;
};
struct SIZE {
  int cx;
  int cy;
};
using LPPOINT = POINT*;
using LPRECT = RECT*;

constexpr WORD LOWORD(DWORD v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(DWORD v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr LONG MAKELONG(WORD lo, WORD hi) {
  return static_cast<LONG>(static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16));
}
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) { return MAKELONG(lo, hi); }
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
         (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }
