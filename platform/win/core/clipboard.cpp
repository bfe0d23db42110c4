// The clipboard: CF_TEXT over the display's clipboard, open to one window at a time.
#include <cstring>
#include <string>

#include "platform/win/core/clipboard.h"
#include "platform/win/core/screen.h"
#include "platform/win/core/window_record.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

bool open = false;
HGLOBAL held = nullptr;  // the last data set or handed out, the clipboard's own

void Hold(HGLOBAL data) {
  if (held && held != data) GlobalFree(held);
  held = data;
}

// The block's text up to its first NUL.
std::string TextIn(HGLOBAL data) {
  const char* bytes = static_cast<const char*>(GlobalLock(data));
  if (!bytes) return {};
  std::string text(bytes, strnlen(bytes, GlobalSize(data)));
  GlobalUnlock(data);
  return text;
}

}  // namespace

namespace kelvo::win {

void ForgetClipboard() {
  Hold(nullptr);
  open = false;
}

}  // namespace kelvo::win

BOOL OpenClipboard(HWND owner) {
  if (open || !Screen() || (owner && !FindWindow(owner))) return FALSE;
  open = true;
  return TRUE;
}

BOOL CloseClipboard() {
  if (!open) return FALSE;
  open = false;
  return TRUE;
}

BOOL EmptyClipboard() {
  if (!open) return FALSE;
  Hold(nullptr);
  Screen()->SetClipboardText({});
  return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
  if (!open || format != CF_TEXT || !GlobalSize(data)) return nullptr;
  Screen()->SetClipboardText(TextIn(data));
  Hold(data);
  return data;
}

HANDLE GetClipboardData(UINT format) {
  if (!open || format != CF_TEXT) return nullptr;
  const std::string text = Screen()->ClipboardText();
  if (text.empty()) return nullptr;
  const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(text.size() + 1));
  char* bytes = static_cast<char*>(GlobalLock(data));
  if (!bytes) {
    GlobalFree(data);
    return nullptr;
  }
  std::memcpy(bytes, text.c_str(), text.size() + 1);
  GlobalUnlock(data);
  Hold(data);
  return data;
}
