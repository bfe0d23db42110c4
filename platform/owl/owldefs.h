// The class library's message record, its error codes and its response tables.
#pragma once

#include <span>

#include <windows.h>

#include "platform/message_layouts/message_layouts.h"

// Ranges of response-table numbers.
constexpr UINT WM_FIRST = 0x0000;  // + a window message
constexpr UINT ID_FIRST = 0x8000;  // + a child control's id
constexpr UINT NF_FIRST = 0x9000;  // + a control's notification code
constexpr UINT CM_FIRST = 0xA000;  // + a command id

// Error codes, kept in Status and shown by TModule::Error.
constexpr int EM_INVALIDCHILD = -1;
constexpr int EM_INVALIDCLIENT = -2;
constexpr int EM_INVALIDMAINWINDOW = -3;
constexpr int EM_INVALIDMODULE = -4;
constexpr int EM_INVALIDWINDOW = -5;
constexpr int EM_OUTOFMEMORY = -6;

// Transfer directions.
constexpr WORD TF_GETDATA = 0;
constexpr WORD TF_SETDATA = 1;
constexpr WORD TF_SIZEDATA = 2;

struct TMessage {
  HWND Receiver;
  layouts::TMessageNumber Message;
  WPARAM WParam;
  LPARAM LParam;
  LRESULT Result;

  WORD LParamLo() const { return LOWORD(static_cast<DWORD>(LParam)); }
  WORD LParamHi() const { return HIWORD(static_cast<DWORD>(LParam)); }
};
using RTMessage = TMessage&;

class TWindowsObject;
using TResponseMember = void (TWindowsObject::*)(TMessage&);

struct TResponseEntry {
  UINT Id;
  TResponseMember Member;
};

// One class's bindings of numbers to members, and the table of its base class.
struct TResponseTable {
  const TResponseTable* Base;
  std::span<const TResponseEntry> Entries;

  // The member bound to `id` here or in a base class's table; null when none is.
  TResponseMember Find(UINT id) const;
};

template <class T>
TResponseEntry Response(UINT id, void (T::*member)(TMessage&)) {
  return {id, static_cast<TResponseMember>(member)};
}

// In a class derived from TWindowsObject that has response members.
#define DECLARE_RESPONSE_TABLE(Class)           \
 public:                                        \
  static const TResponseTable& ResponseTable(); \
  const TResponseTable& GetResponseTable() const override { return ResponseTable(); }

// DEFINE_RESPONSE_TABLE(TMyWindow, TWindow, Response(WM_FIRST + WM_PAINT, &TMyWindow::WMPaint), ...)
#define DEFINE_RESPONSE_TABLE(Class, BaseClass, ...)                         \
  const TResponseTable& Class::ResponseTable() {                             \
    static const TResponseEntry entries[] = {__VA_ARGS__};                   \
    static const TResponseTable table{&BaseClass::ResponseTable(), entries}; \
    return table;                                                            \
  }
